// Every command's options in one table: what the option reader accepts,
// the option lines of --help and the OPTIONS of the manual page all come
// from it, so they cannot drift apart.
#pragma once

#include "cli/CommandOptions.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace norvale::cli {

struct OptionEntry {
    QString name;      // without the dashes: "amount"
    QString valueName; // "A"; empty for a flag
    bool repeatable = false;
    QString help;      // in the user's language, one or more lines
};

// The commands in their order: payment, schedule, solve, apr, compare.
QStringList commandNames();
// The options of a command, in the order --help lists them.
QList<OptionEntry> commandOptions(const QString &command);
// What readOptions takes for the command.
QList<OptionSpec> commandOptionSpecs(const QString &command);
// The option lines of a command's --help: "  --amount A           the ...".
QString optionsHelp(const QString &command);

} // namespace norvale::cli
