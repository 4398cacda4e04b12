// norvale-loan: the calculator's arithmetic on the command line. Reads the
// sub-command and hands the rest of the arguments to it; no exception ever
// leaves main.
#include "cli/Commands.h"
#include "cli/HelpTexts.h"
#include "cli/OptionTable.h"
#include "cli/ScenarioDefaults.h"
#include "platform/language/Translations.h"

#include <QCoreApplication>

#include <exception>

using namespace norvale::cli;

namespace {

// Gives tr() the Main translation context for the usage messages.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(Main)
};

// The first argument picks the command. The rest pass through the scenario defaults before the
// command sees them.
ExitStatus run(const QStringList &arguments, StandardOutput &out)
{
    const QString first = arguments.value(0);
    const QStringList rest = arguments.mid(1);
    // "help payment" is "payment --help".
    if (first == u"help" && rest.size() == 1 && rest.first() != u"help")
        return run({rest.first(), QStringLiteral("--help")}, out);
    if (commandNames().contains(first)) {
        // May rewrite the arguments; its offers and currentLoan are passed only to compare.
        const Read<ScenarioDefaults> given = withScenarioDefaults(first, rest);
        if (!given.value)
            return failWith(first, given.error.status, given.error.message);
        const QStringList &arguments = given.value->arguments;
        if (first == u"payment")
            return runPaymentCommand(arguments, out);
        if (first == u"schedule")
            return runScheduleCommand(arguments, out);
        if (first == u"solve")
            return runSolveCommand(arguments, out);
        if (first == u"apr")
            return runAprCommand(arguments, out);
        // Any command name not matched above reaches compare.
        return runCompareCommand(arguments, out, given.value->offers, given.value->currentLoan);
    }
    // Reached only by words that are not command names.
    if (first == u"--help" || first == u"-h" || first == u"help")
        return writeAll(out, programHelp());
    if (first == u"--version")
        return writeAll(out, versionText());
    if (first.startsWith(u'-'))
        return failWith({}, ExitStatus::Usage,
                        Words::tr("unknown option %1; a command comes first: payment, schedule, "
                                  "solve, apr or compare (norvale-loan --help)")
                            .arg(first));
    if (first.isEmpty())
        return failWith({}, ExitStatus::Usage,
                        Words::tr("a command is missing: payment, schedule, solve, apr or "
                                  "compare (norvale-loan --help)"));
    return failWith({}, ExitStatus::Usage,
                    Words::tr("unknown command \"%1\"; use payment, schedule, solve, apr or "
                              "compare (norvale-loan --help)")
                        .arg(first));
}

} // namespace

int main(int argc, char **argv)
{
    // Done before anything is written, so a write to a closed pipe fails with EPIPE instead of
    // ending the process.
    ignoreBrokenPipeSignal();
    try {
        QCoreApplication application(argc, argv);
        // Help and error lines in the user's language; the data stays English.
        norvale::installTranslations();
        StandardOutput out;
        // Drops the program name.
        const ExitStatus status = run(QCoreApplication::arguments().mid(1), out);
        // Only an output failure is reported here.
        if (status == ExitStatus::OutputFailed)
            reportOutputFailure(out);
        return static_cast<int>(status);
    } catch (const std::exception &error) {
        printError({}, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        printError({}, Words::tr("an unexpected error ended the program"));
    }
    // Any exception ends the program with the Refused status, 1, after its line on standard error.
    return static_cast<int>(ExitStatus::Refused);
}
