// payment: the payment per period and the totals of the loan's cent-exact
// schedule (the figures schedule --summary prints), then the calculator
// window's totals, from the window's own calculation pass.
#include "cli/Commands.h"
#include "cli/ConventionOptions.h"
#include "cli/FigureOutput.h"
#include "cli/FrequencyWords.h"
#include "cli/HelpTexts.h"
#include "cli/LoanOptions.h"
#include "cli/OptionTable.h"
#include "cli/ScheduleFacts.h"

#include "loan/core/CalcErrors.h"
#include "loan/core/PassFigures.h"
#include "platform/language/Translations.h"

#include <QCoreApplication>

#include <cmath>

namespace norvale::cli {

namespace {

// Gives tr() the PaymentCommand context for the messages.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(PaymentCommand)
};

const QString command = QStringLiteral("payment");

// A binary figure of the window's arithmetic to the cent, half away from
// zero, never "-0.00"; missing when it passes the cents' range.
Figure windowAmount(const QString &key, long double value)
{
    // std::round takes halves away from zero. A value like -0.004 rounds to -0.0, and the integer
    // cast drops the zero's sign, which is how "-0.00" is avoided. The finiteness and 9e18 checks
    // come before the cast.
    const long double cents = std::round(value * 100);
    if (!std::isfinite(cents) || std::fabs(cents) > 9e18L)
        return Figure::missing(key, QStringLiteral("too large to write to the cent"));
    return Figure::text(key, schedule::plainCentsText(static_cast<schedule::Cents>(cents)));
}

} // namespace

ExitStatus runPaymentCommand(const QStringList &arguments, StandardOutput &out)
{
    // Options are read against the table's specs, and an unreadable command line is a usage error.
    const OptionsOrError read = readOptions(arguments, commandOptionSpecs(command));
    if (!read.options)
        return failWith(command, ExitStatus::Usage, read.error);
    const CommandOptions &options = *read.options;
    // --help is answered before stray words and the loan options are checked, so it works even
    // with required options missing.
    if (options.has(QStringLiteral("help")))
        return writeAll(out, paymentHelp());
    if (!options.words().isEmpty())
        return failWith(command, ExitStatus::Usage,
                        Words::tr("unexpected word \"%1\"").arg(options.words().first()));

    // The payment count is capped at schedule::maxPayments, as schedule caps it.
    LoanLimits limits;
    limits.maxCount = schedule::maxPayments;
    const Read<schedule::LoanInputs> inputs = readLoanOptions(options, limits);
    if (!inputs.value)
        return failWith(command, inputs.error.status, inputs.error.message);
    const Read<OutputFormat> format =
        readFormatOption(options, {OutputFormat::Text, OutputFormat::Json}, OutputFormat::Text);
    if (!format.value)
        return failWith(command, format.error.status, format.error.message);
    // false because payment takes no --first-date; schedule passes whether one was given.
    const Read<schedule::LenderConventions> conventions = readConventionOptions(options, false);
    if (!conventions.value)
        return failWith(command, conventions.error.status, conventions.error.message);

    const schedule::Result<schedule::Loan> loan = schedule::loanFromInputs(*inputs.value);
    if (!loan)
        return failWith(command, ExitStatus::Refused, loan.message());
    ScheduleFacts facts;
    // Built with the conventions only: no extras, no structure and no first date.
    facts.schedule = std::make_shared<const schedule::Schedule>(
        schedule::buildSchedule(*loan, {}, {}, *conventions.value, {}));
    if (!facts.schedule->isValid())
        return failWith(command, ExitStatus::Refused, facts.schedule->errorMessage());
    // With no extras, the schedule without extras is the same shared object.
    facts.withoutExtras = facts.schedule;

    // Placed before summaryItems, so every figure text from here on is built in English.
    const UntranslatedScope english;
    Figures figures = summaryItems(facts);
    // passFigures may throw calc::MathError. Both window figures are then written as missing, and
    // the schedule's figures are still written.
    try {
        const calc::PassFigures window = calc::passFigures(*inputs.value);
        figures << windowAmount(QStringLiteral("main_window_total_interest"), window.totalInterest)
                << windowAmount(QStringLiteral("main_window_total_paid"), window.totalPaid);
    } catch (const calc::MathError &) {
        figures << Figure::missing(QStringLiteral("main_window_total_interest"),
                                   QStringLiteral("the window's arithmetic refuses these inputs"))
                << Figure::missing(QStringLiteral("main_window_total_paid"),
                                   QStringLiteral("the window's arithmetic refuses these inputs"));
    }
    // readFormatOption allowed only Text and Json, so anything but Json is Text.
    return writeAll(out, *format.value == OutputFormat::Json ? figuresJson(figures)
                                                             : figuresText(figures));
}

} // namespace norvale::cli
