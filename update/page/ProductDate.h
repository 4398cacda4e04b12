// The release date that the update page gives as text.
#pragma once

#include "platform/Result.h"
#include "update/page/PageInfo.h"

#include <QByteArray>
#include <QString>

namespace norvale::update {

// Month name, day and year, as in "September 26, 2004" or "Sep 5, 2004":
// the month from its first three letters, the day from the two characters
// before the first comma, the year from the last four characters. The result
// counts days since 30 December 1899; 0 with None. A date that does not read
// is an ErrorKind::Format error: "'%s' is not a valid integer value" for a
// day or year, "Invalid argument to date encode" for a date that does not
// exist (an unknown month included).
Result<double> parseProductDate(const QByteArray &text, PageDateFormat format);

} // namespace norvale::update
