#include "update/page/ProductDate.h"

#include "update/page/DateEncode.h"
#include "update/page/WholeNumber.h"

namespace norvale::update {

namespace {

Result<qint32> readDatePart(QByteArrayView text)
{
    if (const std::optional<qint32> value = readWholeNumber(text))
        return *value;
    return Result<qint32>::failure(
        QStringLiteral("'%1' is not a valid integer value").arg(pageText(text)), ErrorKind::Format);
}

char upperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// 1..12 for the first three letters of a month name. Any three letters of
// the table count for the month they fall in; anything else gives 0.
int monthOf(QByteArrayView text)
{
    static constexpr QByteArrayView table = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";
    QByteArray head = text.first(qMin<qsizetype>(3, text.size())).toByteArray();
    for (char &c : head)
        c = upperAscii(c);
    if (head.isEmpty())
        return 0;
    const qsizetype found = table.indexOf(head);
    return found < 0 ? 0 : int((found + 1 + 2) / 3);
}

} // namespace

Result<double> parseProductDate(const QByteArray &text, PageDateFormat format)
{
    if (format == PageDateFormat::None)
        return 0.0;

    const int month = monthOf(text);

    // Without a comma there are no characters before it: the empty day text
    // then fails to read like any other bad day.
    const qsizetype comma = text.indexOf(',');
    const qsizetype dayStart = comma < 0 ? 0 : qMax<qsizetype>(0, comma - 2);
    const qsizetype dayLength = comma < 0 ? 0 : comma - dayStart;
    const Result<qint32> day = readDatePart(QByteArrayView(text).sliced(dayStart, dayLength));
    if (!day)
        return day.error();

    const qsizetype yearLength = qMin<qsizetype>(4, text.size());
    const Result<qint32> year = readDatePart(QByteArrayView(text).last(yearLength));
    if (!year)
        return year.error();

    if (const std::optional<qint32> days = encodeDate(*year, month, *day))
        return double(*days);
    return Result<double>::failure(QStringLiteral("Invalid argument to date encode"),
                                   ErrorKind::Format);
}

} // namespace norvale::update
