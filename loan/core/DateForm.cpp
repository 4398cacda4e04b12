#include "loan/core/DateForm.h"

#include <QRegularExpression>

namespace norvale::calc {

QString shortDateFormat(const QLocale &locale)
{
    // The C locale has no convention of its own for people ("d MMM yyyy"
    // mixes English month names into any language): ISO is the neutral form.
    if (locale.language() == QLocale::C)
        return QStringLiteral("yyyy-MM-dd");
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // A year of one, two or three letters becomes four; "yyyy" stays.
    static const QRegularExpression shortYear(QStringLiteral("(?<!y)y{1,3}(?!y)"));
    format.replace(shortYear, QStringLiteral("yyyy"));
    return format;
}

QString shortDateText(QDate date, const QLocale &locale)
{
    return locale.toString(date, shortDateFormat(locale));
}

} // namespace norvale::calc
