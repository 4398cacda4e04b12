#include "update/page/PageParser.h"

#include "update/page/ProductDate.h"

#include <array>
#include <cstring>
#include <optional>

namespace norvale::update {

namespace {

constexpr QByteArrayView lineMarker = "META HTTP-EQUIV";
constexpr QByteArrayView valueMarker = "CONTENT=";
// The marker's 15 characters and the two after it (=" in a good line).
constexpr qsizetype nameOffset = 17;
// "CONTENT=" and the opening quote.
constexpr qsizetype valueOffset = 9;
constexpr qsizetype fieldReach = maxPageFieldLength + 1;

char upperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// First position of an upper-case needle in the line, letters a..z of the
// line counting as their capitals. Compares in place: no upper-cased copy
// of a long line is made.
qsizetype indexOfUpperCased(QByteArrayView line, QByteArrayView needle)
{
    const qsizetype last = line.size() - needle.size();
    for (qsizetype pos = 0; pos <= last; ++pos) {
        qsizetype i = 0;
        while (i < needle.size() && upperAscii(line[pos + i]) == needle[i])
            ++i;
        if (i == needle.size())
            return pos;
    }
    return -1;
}

// The text from start up to the next double quote, when that quote lies
// within the field's reach; empty otherwise.
QByteArray quotedField(const QByteArray &line, qsizetype start)
{
    if (start >= line.size())
        return QByteArray();
    const qsizetype reach = qMin(fieldReach, line.size() - start);
    const void *quote = std::memchr(line.constData() + start, '"', reach);
    if (!quote)
        return QByteArray();
    return line.sliced(start, static_cast<const char *>(quote) - (line.constData() + start));
}

} // namespace

QByteArray extractContent(const QByteArray &line)
{
    // A line without the value marker gives no value. Counting from where a
    // missing marker would be cuts from the ninth character of the line and
    // yields a piece of the line's own markup, such as TP-EQUIV= from a line
    // whose value marker is written content=.
    const qsizetype marker = line.indexOf(valueMarker);
    if (marker < 0)
        return QByteArray();
    return quotedField(line, marker + valueOffset);
}

Status parsePageInfo(const QList<QByteArray> &lines, const PageTags &tags,
                     PageDateFormat dateFormat, PageInfo &out)
{
    // Tag and property, in the order the tags are compared.
    struct Target {
        std::optional<QByteArray> name;
        QByteArray *property;
    };
    const std::array<Target, 10> targets = {{
        {pageBytes(tags.productNameTag), &out.productName},
        {pageBytes(tags.readMeTag), &out.productReadMe},
        {pageBytes(tags.readMeExtTag), &out.productReadMeExt},
        {pageBytes(tags.versionTag), &out.productVersion},
        {pageBytes(tags.dateTag), &out.productDateText},
        {pageBytes(tags.authorTag), &out.productAuthor},
        {pageBytes(tags.authorEmailTag), &out.productAuthorEmail},
        {pageBytes(tags.downloadTag), &out.downloadUrl},
        {pageBytes(tags.redirectTag), &out.redirectUrl},
        {pageBytes(tags.runParamsTag), &out.runParams},
    }};

    for (const QByteArray &line : lines) {
        const qsizetype marker = indexOfUpperCased(line, lineMarker);
        if (marker < 0)
            continue;
        const QByteArray name = quotedField(line, marker + nameOffset);
        std::optional<QByteArray> value;
        // Every tag is compared on its own: two tags of one name both get
        // the value.
        for (const Target &target : targets) {
            if (target.name && *target.name == name) {
                if (!value)
                    value = extractContent(line);
                *target.property = *value;
            }
        }
    }

    if (out.productDateText.isEmpty())
        return {};
    const Result<double> date = parseProductDate(out.productDateText, dateFormat);
    if (!date)
        return date.error();
    out.productDate = *date;
    return {};
}

} // namespace norvale::update
