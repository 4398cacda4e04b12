// schedule: reads the loan, the extras, the first date and the format,
// builds and checks the whole schedule, and only then writes it.
#include "cli/Commands.h"
#include "cli/FrequencyWords.h"
#include "cli/HelpTexts.h"
#include "cli/LoanOptions.h"
#include "cli/ScheduleWriters.h"
#include "cli/StructureOptions.h"

#include <QCoreApplication>

namespace norvale::cli {

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(ScheduleCommand)
};

const QString command = QStringLiteral("schedule");

struct ScheduleRequest {
    schedule::LoanInputs inputs;
    schedule::ExtraPayments extras;
    schedule::LoanStructure structure;
    QDate firstPayment;
    ScheduleFormat format = ScheduleFormat::Csv;
    bool summaryOnly = false;
};

Read<ScheduleFormat> readFormat(const CommandOptions &options)
{
    const QString name = QStringLiteral("format");
    if (!options.has(name))
        return {ScheduleFormat::Csv, {}};
    const QString text = options.value(name);
    const QList<QPair<QString, ScheduleFormat>> formats{
        {QStringLiteral("csv"), ScheduleFormat::Csv},
        {QStringLiteral("tsv"), ScheduleFormat::Tsv},
        {QStringLiteral("json"), ScheduleFormat::Json},
        {QStringLiteral("table"), ScheduleFormat::Table}};
    for (const auto &[word, format] : formats) {
        if (text.compare(word, Qt::CaseInsensitive) == 0)
            return {format, {}};
    }
    return Read<ScheduleFormat>::fail(
        Words::tr("--%1 \"%2\" is unknown; use one of csv, tsv, json, table").arg(name, text));
}

Read<ScheduleRequest> readRequest(const CommandOptions &options)
{
    using Request = Read<ScheduleRequest>;
    ScheduleRequest request;
    LoanLimits limits;
    limits.maxCount = schedule::maxPayments;
    const Read<schedule::LoanInputs> inputs = readLoanOptions(options, limits);
    if (!inputs.value)
        return Request::fail(inputs.error.message);
    request.inputs = *inputs.value;
    if (options.has(QStringLiteral("extra"))) {
        const Read<schedule::Cents> extra =
            readMoneyOption(QStringLiteral("extra"), options.value(QStringLiteral("extra")));
        if (!extra.value)
            return Request::fail(extra.error.message);
        request.extras.perPayment = *extra.value;
    }
    const auto oneOffs = readOneOffOptions(options, request.inputs.count);
    if (!oneOffs.value)
        return Request::fail(oneOffs.error.message);
    request.extras.oneOffs = *oneOffs.value;
    const Read<schedule::LoanStructure> structure = readStructureOptions(options);
    if (!structure.value)
        return Request::fail(structure.error.message);
    request.structure = *structure.value;
    if (options.has(QStringLiteral("first-date"))) {
        const Read<QDate> date = readDateOption(QStringLiteral("first-date"),
                                                options.value(QStringLiteral("first-date")));
        if (!date.value)
            return Request::fail(date.error.message);
        request.firstPayment = *date.value;
    }
    const Read<ScheduleFormat> format = readFormat(options);
    if (!format.value)
        return Request::fail(format.error.message);
    request.format = *format.value;
    request.summaryOnly = options.has(QStringLiteral("summary"));
    return {request, {}};
}

} // namespace

ExitStatus runScheduleCommand(const QStringList &arguments, StandardOutput &out)
{
    const OptionsOrError read =
        readOptions(arguments, QList<OptionSpec>{{QStringLiteral("amount")},
                                                 {QStringLiteral("rate")},
                                                 {QStringLiteral("count")},
                                                 {QStringLiteral("frequency")},
                                                 {QStringLiteral("extra")},
                                                 {QStringLiteral("one-off"), true, true},
                                                 {QStringLiteral("first-date")},
                                                 {QStringLiteral("format")},
                                                 {QStringLiteral("summary"), false}} +
                                   structureOptionSpecs());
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
        return failWith(command, ExitStatus::Usage, request.error.message);

    // The window's steps: the loan from the inputs, the schedule with the
    // extras, the one without them to compare, the dates from the loan.
    const schedule::Result<schedule::Loan> loan = schedule::loanFromInputs(request.value->inputs);
    if (!loan)
        return failWith(command, ExitStatus::Refused, loan.message());
    ScheduleFacts facts;
    const schedule::LoanStructure &structure = request.value->structure;
    facts.schedule = std::make_shared<const schedule::Schedule>(
        schedule::buildSchedule(*loan, request.value->extras, structure));
    if (!facts.schedule->isValid())
        return failWith(command, ExitStatus::Refused, facts.schedule->errorMessage());
    facts.withoutExtras = facts.schedule->hasExtras()
                              ? std::make_shared<const schedule::Schedule>(
                                    schedule::buildSchedule(*loan, {}, structure))
                              : facts.schedule;
    if (structure.acceleratedBiweekly)
        facts.monthly = std::make_shared<const schedule::Schedule>(
            schedule::monthlyCounterpart(*facts.schedule));
    // Biweekly payments fall due every two weeks from the first date.
    facts.dates = paymentDatesOf(facts.schedule->loan(), request.value->firstPayment);
    facts.columns = schedule::scheduleColumns(*facts.schedule, facts.dates);
    if (request.value->firstPayment.isValid() && !facts.dates.hasDates())
        printError(command,
                   Words::tr("note: no dates: %1").arg(noDatesReason(facts.schedule->loan())));
    // The summary and JSON carry the warnings; beside the other formats
    // they go to standard error.
    if (!request.value->summaryOnly && request.value->format != ScheduleFormat::Json) {
        for (const QString &warning : warningTexts(facts))
            printError(command, Words::tr("warning: %1").arg(warning));
    }

    const bool written = request.value->summaryOnly
                             ? writeSummaryLines(facts, out)
                             : writeSchedule(facts, request.value->format, out);
    return written ? ExitStatus::Success : ExitStatus::OutputFailed;
}

} // namespace norvale::cli
