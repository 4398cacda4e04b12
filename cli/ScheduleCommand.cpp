// schedule: reads the loan, the extras, the first date and the format,
// builds and checks the whole schedule, and only then writes it.
#include "cli/Commands.h"
#include "cli/ConventionOptions.h"
#include "cli/FrequencyWords.h"
#include "cli/HelpTexts.h"
#include "cli/LoanOptions.h"
#include "cli/OptionTable.h"
#include "cli/ScheduleWriters.h"
#include "cli/StructureOptions.h"

#include "platform/language/Translations.h"

#include <QCoreApplication>

namespace norvale::cli {

namespace {

// Gives tr() the ScheduleCommand context for the messages and warnings.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(ScheduleCommand)
};

const QString command = QStringLiteral("schedule");

// Everything read from the options before any schedule is built; firstPayment stays a null date
// when --first-date is not given.
struct ScheduleRequest {
    schedule::LoanInputs inputs;
    schedule::ExtraPayments extras;
    schedule::LoanStructure structure;
    schedule::LenderConventions conventions;
    QDate firstPayment;
    OutputFormat format = OutputFormat::Csv;
    bool summaryOnly = false;
    bool byYear = false;
};

// The formats allowed depend on the output. The summary takes text, json or csv (default text),
// by-year takes csv only, and the full schedule takes csv, tsv, json or table (default csv).
Read<OutputFormat> readFormat(const CommandOptions &options, bool summaryOnly, bool byYear)
{
    using Format = OutputFormat;
    if (summaryOnly)
        return readFormatOption(options, {Format::Text, Format::Json, Format::Csv}, Format::Text);
    if (byYear)
        return readFormatOption(options, {Format::Csv}, Format::Csv);
    return readFormatOption(options, {Format::Csv, Format::Tsv, Format::Json, Format::Table},
                            Format::Csv);
}

Read<ScheduleRequest> readRequest(const CommandOptions &options)
{
    using Request = Read<ScheduleRequest>;
    ScheduleRequest request;
    LoanLimits limits;
    limits.maxCount = schedule::maxPayments;
    const Read<schedule::LoanInputs> inputs = readLoanOptions(options, limits);
    if (!inputs.value)
        return Request::failWith(inputs);
    request.inputs = *inputs.value;
    // --extra is optional, and perPayment keeps its default without it.
    if (options.has(QStringLiteral("extra"))) {
        const Read<schedule::Cents> extra =
            readMoneyOption(QStringLiteral("extra"), options.value(QStringLiteral("extra")));
        if (!extra.value)
            return Request::failWith(extra);
        request.extras.perPayment = *extra.value;
    }
    // The one-off and recurring readers are given the payment count, so the loan options must be
    // read first.
    const auto oneOffs = readOneOffOptions(options, request.inputs.count);
    if (!oneOffs.value)
        return Request::failWith(oneOffs);
    request.extras.oneOffs = *oneOffs.value;
    const Read<schedule::RecurringExtra> recurring =
        readRecurringOption(options, request.inputs.count);
    if (!recurring.value)
        return Request::failWith(recurring);
    request.extras.recurring = *recurring.value;
    const auto dated = readDatedExtraOptions(options);
    if (!dated.value)
        return Request::failWith(dated);
    request.extras.dated = *dated.value;
    const Read<schedule::LoanStructure> structure = readStructureOptions(options);
    if (!structure.value)
        return Request::failWith(structure);
    request.structure = *structure.value;
    // Refused, not unreadable: the option itself is fine, but it does not fit a non-monthly loan.
    if (request.structure.acceleratedBiweekly &&
        request.inputs.frequency != calc::Frequency::Monthly)
        return Request::refuse(
            Words::tr("--accelerated-biweekly starts from a monthly loan; give --frequency "
                      "monthly"));
    if (options.has(QStringLiteral("first-date"))) {
        const Read<QDate> date = readDateOption(QStringLiteral("first-date"),
                                                options.value(QStringLiteral("first-date")));
        if (!date.value)
            return Request::failWith(date);
        request.firstPayment = *date.value;
        // Daily 360 counts days of a 360-day year: no calendar gives them dates.
        const QString noDates = noDatesReason(request.inputs.frequency);
        if (!noDates.isEmpty())
            return Request::fail(Words::tr("--first-date cannot date these payments: %1")
                                     .arg(noDates));
    }
    // Tells the conventions reader whether the payments have dates from --first-date.
    const Read<schedule::LenderConventions> conventions =
        readConventionOptions(options, request.firstPayment.isValid());
    if (!conventions.value)
        return Request::failWith(conventions);
    request.conventions = *conventions.value;
    // A dated extra needs either date. --start-date arrives through the conventions, which is why
    // this check comes after they are read.
    if (!request.extras.dated.isEmpty() && !request.firstPayment.isValid() &&
        !request.conventions.startDate.isValid())
        return Request::fail(
            Words::tr("--one-off-date needs the loan's dates; give --start-date or --first-date"));
    request.summaryOnly = options.has(QStringLiteral("summary"));
    request.byYear = options.has(QStringLiteral("by-year"));
    // The two flags choose different writers, so giving both is an error rather than one silently
    // winning.
    if (request.summaryOnly && request.byYear)
        return Request::fail(Words::tr("--summary and --by-year are two outputs; give one"));
    // Read last, because the formats allowed depend on --summary and --by-year.
    const Read<OutputFormat> format = readFormat(options, request.summaryOnly, request.byYear);
    if (!format.value)
        return Request::failWith(format);
    request.format = *format.value;
    return {request, {}};
}

} // namespace

ExitStatus runScheduleCommand(const QStringList &arguments, StandardOutput &out)
{
    // Same opening as payment: usage errors, then --help, then stray words.
    const OptionsOrError read = readOptions(arguments, commandOptionSpecs(command));
    if (!read.options)
        return failWith(command, ExitStatus::Usage, read.error);
    const CommandOptions &options = *read.options;
    if (options.has(QStringLiteral("help")))
        return writeAll(out, scheduleHelp());
    if (!options.words().isEmpty())
        return failWith(command, ExitStatus::Usage,
                        Words::tr("unexpected word \"%1\"").arg(options.words().first()));
    const Read<ScheduleRequest> request = readRequest(options);
    if (!request.value)
        return failWith(command, request.error.status, request.error.message);

    // The window's steps: the loan from the inputs, the schedule with the
    // extras, the one without them to compare, the dates from the loan.
    const schedule::Result<schedule::Loan> loan = schedule::loanFromInputs(request.value->inputs);
    if (!loan)
        return failWith(command, ExitStatus::Refused, loan.message());
    ScheduleFacts facts;
    const schedule::LoanStructure &structure = request.value->structure;
    const schedule::LenderConventions &conventions = request.value->conventions;
    const QDate firstPayment = request.value->firstPayment;
    facts.schedule = std::make_shared<const schedule::Schedule>(schedule::buildSchedule(
        *loan, request.value->extras, structure, conventions, firstPayment));
    if (!facts.schedule->isValid())
        return failWith(command, ExitStatus::Refused, facts.schedule->errorMessage());
    // A second schedule without extras is built only when there are extras; otherwise both
    // pointers share one object.
    facts.withoutExtras = facts.schedule->hasExtras()
                              ? std::make_shared<const schedule::Schedule>(schedule::buildSchedule(
                                    *loan, {}, structure, conventions, firstPayment))
                              : facts.schedule;
    // The monthly counterpart exists only for accelerated biweekly.
    if (structure.acceleratedBiweekly)
        facts.monthly = std::make_shared<const schedule::Schedule>(
            schedule::monthlyCounterpart(*facts.schedule));
    // Biweekly payments fall due every two weeks from the first date.
    // The first date as given, or one period after --start-date.
    facts.dates = paymentDatesOf(facts.schedule->loan(), facts.schedule->dates().firstPayment);
    facts.columns = schedule::scheduleColumns(*facts.schedule, facts.dates);
    const OutputFormat format = request.value->format;
    // The text summary and JSON carry the warnings as data; beside the
    // other outputs they go to standard error, in the user's language.
    const bool warningsInData =
        (request.value->summaryOnly && format != OutputFormat::Csv) ||
        (!request.value->summaryOnly && !request.value->byYear && format == OutputFormat::Json);
    if (!warningsInData) {
        // Printed before the English scope begins and before any output, so they come in the
        // user's language.
        for (const QString &warning : warningTexts(facts))
            printError(command, Words::tr("warning: %1").arg(warning));
    }

    // Standard output is data: English in every language.
    const UntranslatedScope english;
    const bool written = request.value->summaryOnly ? writeSummary(facts, format, out)
                         : request.value->byYear    ? writeYearTotals(facts, out)
                                                    : writeSchedule(facts, format, out);
    // Each writer returns false when writing fails, and that becomes OutputFailed.
    return written ? ExitStatus::Success : ExitStatus::OutputFailed;
}

} // namespace norvale::cli
