// The release date that the update page gives as text.
#pragma once

#include "update/page/PageInfo.h"

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace norvale::update {

// The page's date does not read: a conversion error. The page check turns it
// into a value; the program reports it with its general message.
class PageDateError : public std::runtime_error {
public:
    explicit PageDateError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};

// Month name, day and year, as in "September 26, 2004" or "Sep 5, 2004":
// the month from its first three letters, the day from the two characters
// before the first comma, the year from the last four characters. The result
// counts days since 30 December 1899; 0 with None.
// Throws PageDateError: "'%s' is not a valid integer value" for a day or year
// that does not read, "Invalid argument to date encode" for a date that does
// not exist (an unknown month included).
double parseProductDate(const QByteArray &text, PageDateFormat format);

} // namespace norvale::update
