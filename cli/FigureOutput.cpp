/*
 * Renders a list of named figures as "name: value" text lines, as a JSON object or as CSV, and
 * reads the --format option that picks among such forms. Each figure carries its value as ready
 * text, and its kind decides the output: quoted in JSON, bare for counts, or null with an extra
 * "<key>_note" entry for a missing figure. figuresJson only wraps the members from
 * figuresJsonMembers in braces and two-space indentation. Both escape every JSON string through
 * jsonString.
 */
#include "cli/FigureOutput.h"

#include <QCoreApplication>

namespace norvale::cli {

namespace {

// Gives tr() under the translation context FigureOutput, so these messages have their own catalog
// entries.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(FigureOutput)
};

QString noteKey(const QString &key)
{
    return key + QStringLiteral("_note");
}

QString csvField(const QString &text)
{
    // A field is quoted only when it holds a comma, a double quote or a newline, and inner quotes
    // are doubled: a"b,c becomes "a""b,c".
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n'))
        return text;
    return u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

} // namespace

QString formatWord(OutputFormat format)
{
    switch (format) {
    case OutputFormat::Text: return QStringLiteral("text");
    case OutputFormat::Json: return QStringLiteral("json");
    case OutputFormat::Csv: return QStringLiteral("csv");
    case OutputFormat::Tsv: return QStringLiteral("tsv");
    case OutputFormat::Table: return QStringLiteral("table");
    }
    // The switch names every enumerator, so this is reached only for a value outside the enum.
    return {};
}

Read<OutputFormat> readFormatOption(const CommandOptions &options,
                                    const QList<OutputFormat> &allowed, OutputFormat fallback)
{
    const QString name = QStringLiteral("format");
    // An absent --format is no error: the caller's fallback is used.
    if (!options.has(name))
        return {fallback, {}};
    const QString text = options.value(name);
    QStringList words;
    // Matching ignores case, so "JSON" selects Json. The allowed words are also gathered in the
    // caller's order to list them in the error message.
    for (OutputFormat format : allowed) {
        if (text.compare(formatWord(format), Qt::CaseInsensitive) == 0)
            return {format, {}};
        words << formatWord(format);
    }
    return Read<OutputFormat>::fail(Words::tr("--%1 \"%2\" is unknown; use one of %3")
                                        .arg(name, text, words.join(QStringLiteral(", "))));
}

QString figuresText(const Figures &figures)
{
    QString text;
    for (const Figure &figure : figures) {
        // A missing figure's value is its note, so it prints two lines: "key: none", then
        // "key_note: why".
        if (figure.kind == Figure::Kind::Missing)
            text += figure.key + QStringLiteral(": none\n") + noteKey(figure.key) +
                    QStringLiteral(": ") + figure.value + u'\n';
        else
            text += figure.key + QStringLiteral(": ") + figure.value + u'\n';
    }
    return text;
}

QStringList figuresJsonMembers(const Figures &figures)
{
    QStringList members;
    for (const Figure &figure : figures) {
        const QString key = jsonString(figure.key) + QStringLiteral(": ");
        switch (figure.kind) {
        case Figure::Kind::Text: members << key + jsonString(figure.value); break;
        // A count's value came from QString::number, so it is written unquoted as a JSON number.
        case Figure::Kind::Count: members << key + figure.value; break;
        case Figure::Kind::Missing:
            members << key + QStringLiteral("null")
                    << jsonString(noteKey(figure.key)) + QStringLiteral(": ") +
                           jsonString(figure.value);
            break;
        }
    }
    return members;
}

QString figuresJson(const Figures &figures)
{
    return QStringLiteral("{\n  ") + figuresJsonMembers(figures).join(QStringLiteral(",\n  ")) +
           QStringLiteral("\n}\n");
}

QString figuresCsv(const Figures &figures)
{
    QString text = QStringLiteral("name,value,note\n");
    for (const Figure &figure : figures) {
        text += figure.key + u',';
        // Present figures give "key,value," and missing ones give "key,,note", so every row has
        // the three columns of the header.
        text += figure.kind == Figure::Kind::Missing ? u',' + csvField(figure.value)
                                                     : csvField(figure.value) + u',';
        text += u'\n';
    }
    return text;
}

QString jsonString(const QString &text)
{
    QString quoted = QStringLiteral("\"");
    for (QChar c : text) {
        if (c == u'"' || c == u'\\')
            quoted += u'\\' + QString(c);
        else if (c.unicode() < 0x20)
            quoted += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            quoted += c;
    }
    return quoted + u'"';
}

} // namespace norvale::cli
