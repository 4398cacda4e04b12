/*
 * Parses one of the page's whole numbers from bytes. Blanks are skipped, a prefix chooses a sign
 * or base 16, and then digitValue turns each character into a digit of that base, which
 * readWholeNumber adds to the running value. The result is nothing at the first character that is
 * not a digit, or as soon as the value leaves the 32-bit signed range.
 */
#include "update/page/WholeNumber.h"

namespace norvale::update {

namespace {

int digitValue(char c, int base)
{
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    // A letter that is not a digit of the base gives 10 or more and is refused here, so "1a" does
    // not read under base 10.
    return value < base ? value : -1;
}

} // namespace

std::optional<qint32> readWholeNumber(QByteArrayView text)
{
    qsizetype pos = 0;
    const qsizetype size = text.size();
    while (pos < size && text[pos] == ' ')
        ++pos;

    bool negative = false;
    int base = 10;
    if (pos < size && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    } else if (pos < size && (text[pos] == '$' || text[pos] == 'x' || text[pos] == 'X')) {
        base = 16;
        ++pos;
    } else if (pos + 1 < size && text[pos] == '0' &&
               (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
        base = 16;
        pos += 2;
    }

    // A sign or prefix with nothing after it, such as "-" or "0x", does not read.
    if (pos == size)
        return std::nullopt;
    // The magnitude is kept in 64 bits and checked after every digit, so a
    // long run of digits cannot overflow.
    const qint64 limit = negative ? qint64(1) << 31 : (qint64(1) << 31) - 1;
    qint64 magnitude = 0;
    for (; pos < size; ++pos) {
        const int digit = digitValue(text[pos], base);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return std::nullopt;
    }
    // The negative limit is 2^31, so "-2147483648" reads, and its negation still fits in qint32.
    return static_cast<qint32>(negative ? -magnitude : magnitude);
}

} // namespace norvale::update
