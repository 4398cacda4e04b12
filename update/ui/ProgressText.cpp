/*
 * Formats the progress window's numbers: comma-grouped byte counts and a percentage clamped to
 * int.
 */
#include "update/ui/ProgressText.h"

#include <algorithm>
#include <limits>

namespace norvale::update {

QString commaGroupedText(qint64 value)
{
    const QString digits = QString::number(value);
    const qsizetype sign = digits.startsWith(u'-') ? 1 : 0;
    QString text;
    text.reserve(digits.size() + digits.size() / 3);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const qsizetype toTheRight = digits.size() - i;
        // A comma goes before each digit that has a multiple of three digits from it to the end,
        // except the first digit or a digit right after the minus: "-123456" gives "-123,456".
        if (i > sign && toTheRight % 3 == 0)
            text += u',';
        text += digits[i];
    }
    return text;
}

int downloadPercent(qint64 bytesReceived, qint64 fileSize)
{
    const qint64 percent = bytesReceived * 100 / fileSize;
    // The clamp turns a negative count into 0 and caps a huge one at the largest int.
    return int(std::clamp<qint64>(percent, 0, std::numeric_limits<int>::max()));
}

} // namespace norvale::update
