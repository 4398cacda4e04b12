// The text of a profile (INI) file as a list of lines. Every line keeps its
// bytes and its line end, so a rewrite leaves each line it did not change
// exactly as it was: comments, unknown keys, duplicates and stray lines.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <optional>

namespace norvale {

class ProfileText {
public:
    // Longest text a read gives back; longer values are cut.
    static constexpr int maxValueLength = 2047;

    // Reads CR, LF and CR LF line ends alike. Never fails: bytes that are
    // not UTF-8 read as replacement characters.
    static ProfileText parse(const QByteArray &content);
    QByteArray serialize() const;

    // The value of the first key of that name in the first section of that
    // name (names compared ignoring ASCII case); nullopt when either is missing.
    std::optional<QString> value(QStringView section, QStringView key) const;

    // Replaces the value of that key, or adds the key at the end of its
    // section, or adds the section at the end of the text.
    void setValue(const QString &section, const QString &key, const QString &value);

private:
    enum class Kind { Other, Section, Key };
    struct Line {
        QByteArray text; // as read, without its line end
        QByteArray end;  // "\r\n", "\n", "\r", or empty on a last line that has none
        Kind kind = Kind::Other;
        QString name;  // section or key name, trimmed
        QString value; // key value, trimmed and unquoted
    };
    struct Range {
        qsizetype header; // index of the section line
        qsizetype end;    // one past its last line
    };

    static Line classify(QByteArray text, QByteArray end, bool firstLine);
    std::optional<Range> findSection(QStringView section) const;
    std::optional<qsizetype> findKey(Range range, QStringView key) const;
    void insertLine(qsizetype at, Line line);

    QVector<Line> m_lines;
    QByteArray m_newLineEnd = QByteArrayLiteral("\r\n");
};

} // namespace norvale
