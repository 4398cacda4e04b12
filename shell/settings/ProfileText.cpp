#include "shell/settings/ProfileText.h"

#include <QStringDecoder>

namespace norvale {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QStringView trimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

// Windows drops one pair of matching quotes, double or single, around a value.
QStringView unquote(QStringView value)
{
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        return value.sliced(1, value.size() - 2);
    return value;
}

char16_t asciiLower(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c - u'A' + u'a') : c;
}

bool sameName(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i].unicode()) != asciiLower(b[i].unicode()))
            return false;
    }
    return true;
}

// A value is one line: what follows a line break would otherwise become a
// line of its own (a stray key or section) in the rewritten file.
QString firstLineOf(const QString &value)
{
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'\r' || value[i] == u'\n')
            return value.left(i);
    }
    return value;
}

// The value as it goes in the file, so that reading it gives it back: in
// double quotes when the reading would otherwise trim its blanks or take off
// a pair of quotes it has (a value read from '" x "' is " x ", and written
// bare it would read as "x").
QString storedForm(const QString &value)
{
    if (unquote(trimBlanks(value)).size() == value.size())
        return value;
    return u'"' + value + u'"';
}

} // namespace

ProfileText ProfileText::parse(const QByteArray &content)
{
    ProfileText result;
    bool endSeen = false;
    qsizetype start = 0;
    const qsizetype size = content.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = content[i];
        if (c != '\r' && c != '\n')
            continue;
        const qsizetype endLength = (c == '\r' && i + 1 < size && content[i + 1] == '\n') ? 2 : 1;
        QByteArray end = content.sliced(i, endLength);
        if (!endSeen) {
            // Lines added later take the file's own line end.
            result.m_newLineEnd = end;
            endSeen = true;
        }
        result.m_lines.append(
            classify(content.sliced(start, i - start), std::move(end), result.m_lines.isEmpty()));
        i += endLength - 1;
        start = i + 1;
    }
    if (start < size)
        result.m_lines.append(classify(content.sliced(start), {}, result.m_lines.isEmpty()));
    return result;
}

ProfileText::Line ProfileText::classify(QByteArray text, QByteArray end, bool firstLine)
{
    Line line{std::move(text), std::move(end), Kind::Other, {}, {}};
    // Decoded keeping a leading byte order mark, which QString::fromUtf8
    // would drop from any line: only the file's own, on its first line, is
    // no part of the text.
    QStringDecoder decode(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    QString decoded = decode(line.text);
    if (firstLine && decoded.startsWith(QChar(0xFEFF)))
        decoded.remove(0, 1); // a byte order mark left by an editor
    const QStringView trimmed = trimBlanks(decoded);
    if (trimmed.isEmpty() || trimmed.front() == u';')
        return line;
    if (trimmed.front() == u'[') {
        const qsizetype close = trimmed.indexOf(u']');
        const QStringView inner = close < 0 ? trimmed.sliced(1) : trimmed.sliced(1, close - 1);
        line.kind = Kind::Section;
        line.name = trimBlanks(inner).toString();
        return line;
    }
    const qsizetype equals = trimmed.indexOf(u'=');
    if (equals < 0)
        return line;
    line.kind = Kind::Key;
    line.name = trimBlanks(trimmed.first(equals)).toString();
    line.value = unquote(trimBlanks(trimmed.sliced(equals + 1))).toString();
    return line;
}

QByteArray ProfileText::serialize() const
{
    QByteArray content;
    for (const Line &line : m_lines) {
        content += line.text;
        content += line.end;
    }
    return content;
}

std::optional<ProfileText::Range> ProfileText::findSection(QStringView section) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].kind != Kind::Section || !sameName(m_lines[i].name, section))
            continue;
        qsizetype end = i + 1;
        while (end < m_lines.size() && m_lines[end].kind != Kind::Section)
            ++end;
        return Range{i, end};
    }
    return std::nullopt;
}

std::optional<qsizetype> ProfileText::findKey(Range range, QStringView key) const
{
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        if (m_lines[i].kind == Kind::Key && sameName(m_lines[i].name, key))
            return i;
    }
    return std::nullopt;
}

std::optional<QString> ProfileText::value(QStringView section, QStringView key) const
{
    const auto range = findSection(section);
    if (!range)
        return std::nullopt;
    const auto index = findKey(*range, key);
    if (!index)
        return std::nullopt;
    return m_lines[*index].value.left(maxValueLength);
}

void ProfileText::insertLine(qsizetype at, Line line)
{
    // The line before may be a last line without a line end.
    if (at > 0 && m_lines[at - 1].end.isEmpty())
        m_lines[at - 1].end = m_newLineEnd;
    line.end = m_newLineEnd;
    m_lines.insert(at, std::move(line));
}

void ProfileText::setValue(const QString &section, const QString &key, const QString &value)
{
    const QString oneLine = firstLineOf(value);
    const QString stored = storedForm(oneLine);
    const auto range = findSection(section);
    if (!range) {
        const QString header = u'[' + section + u']';
        insertLine(m_lines.size(), Line{header.toUtf8(), {}, Kind::Section, section, {}});
        insertLine(m_lines.size(),
                   Line{(key + u'=' + stored).toUtf8(), {}, Kind::Key, key, oneLine});
        return;
    }
    if (const auto index = findKey(*range, key)) {
        // The key keeps the spelling it has in the file.
        Line &line = m_lines[*index];
        line.text = (line.name + u'=' + stored).toUtf8();
        line.value = oneLine;
        return;
    }
    // After the section's last key, so that blank lines and comments that
    // lead into the next section stay in front of it.
    qsizetype at = range->header + 1;
    for (qsizetype i = range->header + 1; i < range->end; ++i) {
        if (m_lines[i].kind == Kind::Key)
            at = i + 1;
    }
    insertLine(at, Line{(key + u'=' + stored).toUtf8(), {}, Kind::Key, key, oneLine});
}

} // namespace norvale
