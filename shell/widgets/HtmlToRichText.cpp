#include "shell/widgets/HtmlToRichText.h"

#include <array>
#include <optional>

namespace norvale {

// The text is read by hand rather than with regular expressions: compiling
// them was a measurable part of the program's start-up. The rules below are
// those of the patterns the labels were first written against, odd corners
// included, so every input comes out as it did:
//  - a font tag starts with "<font" in any letter case, not followed by a
//    letter, digit or underscore;
//  - its size attribute is the first "size" in the rest of the tag (up to the
//    first '>', quotes or not) that starts a word, followed by '=' with
//    optional ASCII whitespace around it and ASCII digits, either bare or
//    between two equal quotes; a long s (U+017F) counts as an "s" but, like
//    every character outside ASCII, not as a word character;
//  - a tag is a '<' up to the next '>'; a '<' without one is text.

namespace {

bool isWordCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
           u == u'_';
}

bool isDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

bool isWhitespace(QChar c)
{
    const char16_t u = c.unicode();
    // A space, or tab, line feed, vertical tab, form feed and return.
    return u == u' ' || (u >= u'\t' && u <= u'\r');
}

bool isWordCharacterAt(QStringView text, qsizetype at)
{
    return at >= 0 && at < text.size() && isWordCharacter(text[at]);
}

// Whether the ASCII letters of word (lower case) start text at position at, in any case.
bool startsWithLetters(QStringView text, qsizetype at, QLatin1StringView word)
{
    if (text.size() - at < word.size())
        return false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char16_t u = text[at + i].unicode();
        if (u != char16_t(word[i].unicode()) && u != char16_t(word[i].unicode() - 32))
            return false;
    }
    return true;
}

bool isFontTagAt(QStringView text, qsizetype at)
{
    return text[at] == u'<' && startsWithLetters(text, at + 1, QLatin1StringView("font")) &&
           !isWordCharacterAt(text, at + 5);
}

struct SizeAttribute {
    qsizetype end; // just past the value and its closing quote
    QStringView digits;
};

// The size attribute when one starts at position at.
std::optional<SizeAttribute> sizeAttributeAt(QStringView text, qsizetype at)
{
    // The word starts here: its first character differs from the one before
    // in being a word character (a long s is none, so it starts a word after
    // a letter and not after a space).
    if (isWordCharacterAt(text, at - 1) == isWordCharacterAt(text, at))
        return std::nullopt;
    if (at >= text.size() || text[at] != QChar(0x017f)) {
        if (!startsWithLetters(text, at, QLatin1StringView("size")))
            return std::nullopt;
    } else if (!startsWithLetters(text, at + 1, QLatin1StringView("ize"))) {
        return std::nullopt;
    }
    qsizetype i = at + 4;
    while (i < text.size() && isWhitespace(text[i]))
        ++i;
    if (i == text.size() || text[i] != u'=')
        return std::nullopt;
    ++i;
    while (i < text.size() && isWhitespace(text[i]))
        ++i;
    const bool quoted = i < text.size() && (text[i] == u'"' || text[i] == u'\'');
    const qsizetype digitsStart = quoted ? i + 1 : i;
    i = digitsStart;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    const QStringView digits = text.sliced(digitsStart, i - digitsStart);
    if (digits.isEmpty())
        return std::nullopt;
    if (quoted) {
        if (i == text.size() || text[i] != text[digitsStart - 1])
            return std::nullopt;
        ++i;
    }
    return SizeAttribute{i, digits};
}

QString fontSizeStyle(QStringView digits)
{
    const int points = labelFontPoints(digits.toInt());
    // Points become whole pixels at 96 dots per inch, rounded the way the
    // labels were laid out (10 pt is 13 px), so the text fits its box on any
    // screen.
    return points ? QStringLiteral("style=\"font-size:%1px\"").arg((points * 96 + 36) / 72)
                  : QString();
}

QString translateFontSizes(QStringView html)
{
    QString result;
    result.reserve(html.size() + 64);
    qsizetype copied = 0;
    for (qsizetype tag = html.indexOf(u'<'); tag >= 0; tag = html.indexOf(u'<', tag + 1)) {
        if (!isFontTagAt(html, tag))
            continue;
        // The attribute is looked for up to the tag's end, first at the
        // earliest place.
        for (qsizetype at = tag + 5;; ++at) {
            if (const std::optional<SizeAttribute> size = sizeAttributeAt(html, at)) {
                result += html.sliced(copied, at - copied);
                result += fontSizeStyle(size->digits);
                copied = size->end;
                tag = size->end - 1;
                break;
            }
            if (at == html.size() || html[at] == u'>')
                break;
        }
    }
    result += html.sliced(copied);
    return result;
}

// The labels' texts line things up with runs of spaces ("   " before each
// entry of a list, two spaces after a full stop); HTML would fold each run
// into one space. All but the last space of a run become no-break spaces,
// so the run shows and a line may still wrap at its end. Spaces inside tags
// stay as they are.
QString keepSpaceRuns(QStringView html)
{
    const qsizetype lastTagEnd = html.lastIndexOf(u'>');
    QString result;
    result.reserve(html.size() + html.size() / 4);
    for (qsizetype i = 0; i < html.size();) {
        if (html[i] == u'<' && i < lastTagEnd) {
            const qsizetype tagEnd = html.indexOf(u'>', i + 1);
            result += html.sliced(i, tagEnd + 1 - i);
            i = tagEnd + 1;
        } else if (html[i] == u' ') {
            qsizetype runEnd = i + 1;
            while (runEnd < html.size() && html[runEnd] == u' ')
                ++runEnd;
            for (qsizetype k = i + 1; k < runEnd; ++k)
                result += QLatin1StringView("&nbsp;");
            result += u' ';
            i = runEnd;
        } else {
            result += html[i];
            ++i;
        }
    }
    return result;
}

} // namespace

int labelFontPoints(int htmlSize)
{
    static constexpr std::array<int, 7> points{8, 10, 12, 14, 18, 24, 36};
    if (htmlSize < 1 || htmlSize > int(points.size()))
        return 0;
    return points[htmlSize - 1];
}

QString labelHtmlToRichText(const QString &html)
{
    // Text that is not valid UTF-16 (a lone surrogate) is left as it is, as
    // the regular expressions did: they refused to match it at all.
    if (!QStringView(html).isValidUtf16())
        return html;
    return keepSpaceRuns(translateFontSizes(html));
}

} // namespace norvale
