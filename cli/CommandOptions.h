// The options of one sub-command as they were typed: "--name value" or
// "--name=value", flags without a value, words without dashes. Reading the
// values is up to the command; this only checks names and counts.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace norvale::cli {

struct OptionSpec {
    QString name; // without the dashes
    bool takesValue = true;
    bool repeatable = false;
};

class CommandOptions {
public:
    bool has(const QString &name) const { return m_values.contains(name); }
    // The value of a single option; empty when absent.
    QString value(const QString &name) const { return m_values.value(name).value(0); }
    // Every value of a repeatable option, in the order given.
    QStringList values(const QString &name) const { return m_values.value(name); }
    // The words that are no option, in order.
    const QStringList &words() const { return m_words; }

private:
    friend struct OptionReader;
    QHash<QString, QStringList> m_values;
    QStringList m_words;
};

struct OptionsOrError {
    std::optional<CommandOptions> options;
    QString error; // one line, naming the option
};

// Reads arguments against specs. "--help" (or "-h") is always known, as a
// flag; "--" ends the options.
// Fails for an unknown option, a missing value, a flag given a value and a
// single option given twice.
OptionsOrError readOptions(const QStringList &arguments, const QList<OptionSpec> &specs);

} // namespace norvale::cli
