/*
 * Splits a sub-command's arguments into option values and plain words, checking each option
 * against the caller's specs plus an added help flag. OptionReader, a friend of CommandOptions,
 * fills its value map and word list in one pass and returns the first error instead of any
 * options. A flag is stored as one empty value, so has() tells that it was given.
 */
#include "cli/CommandOptions.h"

#include <QCoreApplication>

namespace norvale::cli {

namespace {

// The option errors' words, translated in this context.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(CommandOptions)
};

// Linear scan where the first spec of a name wins; the pointer lives only as long as the list.
const OptionSpec *findSpec(const QList<OptionSpec> &specs, const QString &name)
{
    for (const OptionSpec &spec : specs) {
        if (spec.name == name)
            return &spec;
    }
    return nullptr;
}

} // namespace

struct OptionReader {
    static OptionsOrError read(const QStringList &arguments, QList<OptionSpec> specs)
    {
        // Appended last, so a caller's own "help" spec is found first.
        specs.append({QStringLiteral("help"), false, false});
        CommandOptions options;
        const auto fail = [](const QString &message) {
            return OptionsOrError{std::nullopt, message};
        };
        bool optionsEnded = false;
        for (qsizetype k = 0; k < arguments.size(); ++k) {
            const QString &argument = arguments[k];
            // "--" ends the options: what follows are words, dashes or not.
            if (!optionsEnded && argument == u"--") {
                optionsEnded = true;
                continue;
            }
            // -h is recorded directly, without the once-only check that --help meets below.
            if (!optionsEnded && argument == u"-h") {
                options.m_values[QStringLiteral("help")].append(QString());
                continue;
            }
            if (optionsEnded || !argument.startsWith(QStringLiteral("--"))) {
                options.m_words << argument;
                continue;
            }
            const qsizetype equals = argument.indexOf(u'=');
            // "--rate=5" has equals at 6 and gives mid(2, 4), "rate"; without "=", everything
            // after the dashes.
            const QString name = argument.mid(2, equals < 0 ? -1 : equals - 2);
            const OptionSpec *spec = findSpec(specs, name);
            if (!spec)
                return fail(Words::tr("unknown option --%1").arg(name));
            QString value;
            if (!spec->takesValue) {
                if (equals >= 0)
                    return fail(Words::tr("--%1 takes no value").arg(name));
            } else if (equals >= 0) {
                value = argument.mid(equals + 1);
            } else if (k + 1 < arguments.size()) {
                // The next argument is taken even if it starts with dashes: "--rate --help" gives
                // rate "--help".
                value = arguments[++k];
            } else {
                return fail(Words::tr("--%1 needs a value").arg(name));
            }
            if (options.m_values.contains(name) && !spec->repeatable)
                return fail(Words::tr("--%1 is given more than once").arg(name));
            options.m_values[name].append(value);
        }
        return {options, {}};
    }
};

OptionsOrError readOptions(const QStringList &arguments, const QList<OptionSpec> &specs)
{
    return OptionReader::read(arguments, specs);
}

} // namespace norvale::cli
