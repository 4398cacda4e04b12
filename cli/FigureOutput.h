// Named figures and the three forms they are printed in, one rule for
// every command: text "name: value" lines, JSON and CSV. Keys are
// snake_case; amounts, rates and years are strings as the text writes
// them (so no reader rounds them), counts are numbers, and a figure that
// does not exist is null with a "<key>_note" saying why, in English.
#pragma once

#include "cli/LoanOptions.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace norvale::cli {

struct Figure {
    enum class Kind { Text, Count, Missing };
    QString key;
    // The value as text ("786.70", "360"); for Missing, why it is missing.
    QString value;
    Kind kind = Kind::Text;

    static Figure text(const QString &key, const QString &value) { return {key, value, Kind::Text}; }
    static Figure count(const QString &key, qint64 value)
    {
        return {key, QString::number(value), Kind::Count};
    }
    static Figure missing(const QString &key, const QString &note)
    {
        return {key, note, Kind::Missing};
    }
};

using Figures = QList<Figure>;

enum class OutputFormat { Text, Json, Csv, Tsv, Table };

// --format among allowed (their words: text, json, csv, tsv, table), or
// fallback when absent.
Read<OutputFormat> readFormatOption(const CommandOptions &options,
                                    const QList<OutputFormat> &allowed, OutputFormat fallback);
QString formatWord(OutputFormat format);

// "name: value" lines; a missing figure is "name: none" and "name_note: why".
QString figuresText(const Figures &figures);
// One JSON object's members, without the braces: "\"payment\": \"786.70\"".
QStringList figuresJsonMembers(const Figures &figures);
// {"payment": "786.70", ...} and a newline.
QString figuresJson(const Figures &figures);
// "name,value" then a line a figure; a missing figure has an empty value
// and its note in a third column.
QString figuresCsv(const Figures &figures);

// A JSON string, quoted and escaped.
QString jsonString(const QString &text);

} // namespace norvale::cli
