// apr: the APR (US actuarial method) or APRC (EU) of a loan with points
// and fees, from its cent-exact schedule, or of any dated cash flows read
// from a CSV file.
#include "cli/Commands.h"
#include "cli/ConventionOptions.h"
#include "cli/FigureOutput.h"
#include "cli/FrequencyWords.h"
#include "cli/HelpTexts.h"
#include "cli/LoanOptions.h"
#include "cli/OptionTable.h"

#include "loan/apr/FlowsFile.h"
#include "loan/apr/LoanApr.h"

#include <QCoreApplication>
#include <QFile>

#include "platform/language/Translations.h"

#include <cmath>

namespace norvale::cli {

namespace {

// Gives tr() the translation context AprCommand for this file's messages.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(AprCommand)
};

const QString command = QStringLiteral("apr");

// Both paths fill the rates and the amount financed; loan holds the loan figures only when the
// answer comes from loan options.
struct AprAnswer {
    apr::AnnualRates rates;
    schedule::Cents amountFinanced = 0;
    std::optional<apr::LoanAprFigures> loan;
};

// Holds either an answer or a failing status with its message.
struct Outcome {
    std::optional<AprAnswer> answer;
    ExitStatus status = ExitStatus::Success;
    QString error;

    static Outcome fail(ExitStatus status, const QString &error)
    {
        return {std::nullopt, status, error};
    }
    static Outcome fail(const UsageError &error) { return fail(error.status, error.message); }
};

// An absent money option reads as 0 cents with no error.
Read<schedule::Cents> moneyOption(const CommandOptions &options, const QString &name)
{
    if (!options.has(name))
        return {0, {}};
    return readMoneyOption(name, options.value(name));
}

// Reads the loan options, then points, fees, dates and conventions, then checks the loan and works
// out its figures. It returns the first failure met, in that order.
Outcome loanAnswer(const CommandOptions &options)
{
    LoanLimits limits;
    limits.maxCount = schedule::maxPayments;
    const Read<schedule::LoanInputs> inputs = readLoanOptions(options, limits);
    if (!inputs.value)
        return Outcome::fail(inputs.error);
    apr::FeeLoan loan;
    if (options.has(QStringLiteral("points"))) {
        const Read<qint64> points =
            readPercentOption(QStringLiteral("points"), options.value(QStringLiteral("points")));
        if (!points.value)
            return Outcome::fail(points.error);
        // Points above 100 percent are refused here; anything else is left to readPercentOption.
        if (*points.value > 100 * schedule::millionthsPerPercent)
            return Outcome::fail(ExitStatus::Refused, Words::tr("--points must be from 0 to 100"));
        loan.fees.pointsMillionths = *points.value;
    }
    const Read<schedule::Cents> paid = moneyOption(options, QStringLiteral("fees-paid"));
    if (!paid.value)
        return Outcome::fail(paid.error);
    const Read<schedule::Cents> financed = moneyOption(options, QStringLiteral("fees-financed"));
    if (!financed.value)
        return Outcome::fail(financed.error);
    loan.fees.paidAtClosing = *paid.value;
    loan.fees.financed = *financed.value;
    const bool hasLoanDate = options.has(QStringLiteral("loan-date"));
    const bool hasFirstDate = options.has(QStringLiteral("first-date"));
    // --start-date is the loan date too; alone it dates the first payment.
    if (hasLoanDate != hasFirstDate && !(hasFirstDate && options.has(QStringLiteral("start-date"))))
        return Outcome::fail(ExitStatus::Usage,
                             Words::tr("give --loan-date and --first-date together"));
    // With --first-date but no --loan-date, only the first payment is dated and loan.loanDate is
    // left as it was.
    if (hasFirstDate && !hasLoanDate) {
        const Read<QDate> first = readDateOption(QStringLiteral("first-date"),
                                                 options.value(QStringLiteral("first-date")));
        if (!first.value)
            return Outcome::fail(first.error);
        loan.firstPaymentDate = *first.value;
    }
    if (hasLoanDate) {
        const Read<QDate> start =
            readDateOption(QStringLiteral("loan-date"), options.value(QStringLiteral("loan-date")));
        if (!start.value)
            return Outcome::fail(start.error);
        const Read<QDate> first = readDateOption(QStringLiteral("first-date"),
                                                 options.value(QStringLiteral("first-date")));
        if (!first.value)
            return Outcome::fail(first.error);
        loan.loanDate = *start.value;
        loan.firstPaymentDate = *first.value;
    }
    // This check comes after the dates are read, so a malformed date is reported before the clash
    // between --loan-date and --start-date.
    if (hasLoanDate && options.has(QStringLiteral("start-date")))
        return Outcome::fail(ExitStatus::Usage,
                             Words::tr("--loan-date and --start-date name the same day; give one"));
    const Read<schedule::LenderConventions> conventions =
        readConventionOptions(options, hasFirstDate);
    if (!conventions.value)
        return Outcome::fail(conventions.error);
    const auto checked = schedule::loanFromInputs(*inputs.value);
    if (!checked)
        return Outcome::fail(ExitStatus::Refused, checked.message());
    loan.loan = *checked;
    const auto figures = apr::loanAprOf(loan, *conventions.value);
    if (!figures)
        return Outcome::fail(ExitStatus::Refused, figures.message());
    return {AprAnswer{figures->rates, figures->amountFinanced, *figures}, ExitStatus::Success, {}};
}

// bytes holds the file once read, so that a second answer (in English)
// does not read standard input again.
Outcome flowsAnswer(const CommandOptions &options, std::optional<QByteArray> &bytes)
{
    // --unit is required, because the flows in the file are read in that unit.
    if (!options.has(QStringLiteral("unit")))
        return Outcome::fail(ExitStatus::Usage, Words::tr("--flows needs --unit"));
    const QString word = options.value(QStringLiteral("unit"));
    // The word is first tried as a unit period, then as a frequency word.
    std::optional<apr::UnitPeriod> unit = apr::UnitPeriod::fromText(word);
    if (!unit) {
        schedule::LoanInputs inputs;
        if (!setFrequencyFromWord(inputs, word))
            return Outcome::fail(ExitStatus::Usage,
                                 Words::tr("--unit \"%1\" is unknown; use a frequency word, "
                                           "weeks:N, months:N or days:N")
                                     .arg(word));
        unit = apr::UnitPeriod::forFrequency(inputs.frequency);
        // A frequency with no calendar is refused, because the flows are dated.
        if (!unit->hasCalendar())
            return Outcome::fail(
                ExitStatus::Usage,
                Words::tr("--unit \"%1\" has no calendar; dated flows need one").arg(word));
    }
    const QString path = options.value(QStringLiteral("flows"));
    // "-" is standard input, as for most tools that read a file.
    if (!bytes) {
        QFile file;
        // "-" opens standard input; any other value is taken as a file path.
        const bool opened = path == u"-"
                                ? file.open(stdin, QIODevice::ReadOnly)
                                : (file.setFileName(path), file.open(QIODevice::ReadOnly));
        if (!opened)
            return Outcome::fail(
                ExitStatus::Refused,
                Words::tr("cannot read --flows \"%1\": %2").arg(path, file.errorString()));
        // Reads one byte past maxFlowsFileBytes, so an input longer than the limit arrives longer
        // than it instead of being cut to fit.
        bytes = file.read(apr::maxFlowsFileBytes + 1);
    }
    const auto flows = apr::readFlowsFile(*bytes, *unit);
    // The file was named right; its content is what is refused.
    if (!flows)
        return Outcome::fail(ExitStatus::Refused,
                             Words::tr("--flows \"%1\": %2").arg(path, flows.message()));
    // With AprcNeed::Optional, an APRC that cannot be found leaves aprcProblem set; figuresOf
    // shows it as a missing figure.
    const auto rates = apr::annualRatesOf(*flows, apr::AprcNeed::Optional);
    if (!rates)
        return Outcome::fail(ExitStatus::Refused, rates.message());
    return {AprAnswer{*rates, static_cast<schedule::Cents>(flows->totalAdvanced()), std::nullopt},
            ExitStatus::Success,
            {}};
}

// The rates to 1/100 of a point, as Regulation Z asks an APR to be
// disclosed; the periodic rate as a fraction with 12 significant digits.
Figures figuresOf(const AprAnswer &answer, bool european)
{
    // The APRC is shown if aprcProblem is empty, or else as a missing figure carrying that note.
    const Figure apr = Figure::text(QStringLiteral("apr"), apr::aprText(answer.rates.apr, 2));
    const Figure aprc =
        answer.rates.aprcProblem.isEmpty()
            ? Figure::text(QStringLiteral("aprc"), apr::aprText(answer.rates.aprc, 2))
            : Figure::missing(QStringLiteral("aprc"), answer.rates.aprcProblem);
    // For the eu method the APRC comes first, ahead of the APR.
    Figures figures = european ? Figures{aprc, apr} : Figures{apr, aprc};
    figures << Figure::text(QStringLiteral("periodic_rate"),
                            QString::number(static_cast<double>(answer.rates.periodicRate), 'g',
                                            12))
            << Figure::text(QStringLiteral("amount_financed"),
                            schedule::plainCentsText(answer.amountFinanced));
    // Points, finance charge and total of payments come only from the loan path; answers built
    // from flows leave them out.
    if (answer.loan) {
        figures << Figure::text(QStringLiteral("points"),
                                schedule::plainCentsText(answer.loan->points))
                << Figure::text(QStringLiteral("finance_charge"),
                                schedule::plainCentsText(answer.loan->financeCharge))
                << Figure::text(QStringLiteral("total_of_payments"),
                                schedule::plainCentsText(answer.loan->totalOfPayments));
    }
    return figures;
}

} // namespace

ExitStatus runAprCommand(const QStringList &arguments, StandardOutput &out)
{
    // The option table comes from the command's specs, and a parse failure ends the run as a usage
    // error.
    const OptionsOrError read = readOptions(arguments, commandOptionSpecs(command));
    if (!read.options)
        return failWith(command, ExitStatus::Usage, read.error);
    const CommandOptions &options = *read.options;
    // --help is answered before any other option is checked.
    if (options.has(QStringLiteral("help")))
        return writeAll(out, aprHelp());
    if (!options.words().isEmpty())
        return failWith(command, ExitStatus::Usage,
                        Words::tr("unexpected word \"%1\"").arg(options.words().first()));
    const QString method = options.has(QStringLiteral("method"))
                               ? options.value(QStringLiteral("method"))
                               : QStringLiteral("us");
    // Without --method the US method is used.
    if (method != u"us" && method != u"eu")
        return failWith(command, ExitStatus::Usage,
                        Words::tr("--method \"%1\" is unknown; use us or eu").arg(method));
    const Read<OutputFormat> format =
        readFormatOption(options, {OutputFormat::Text, OutputFormat::Json}, OutputFormat::Text);
    if (!format.value)
        return failWith(command, format.error.status, format.error.message);
    const bool fromFlows = options.has(QStringLiteral("flows"));
    if (fromFlows) {
        // Each loan or convention option is refused next to --flows, naming the first one found in
        // this list.
        for (const char *name :
             {"amount", "rate", "count", "frequency", "points", "fees-paid", "fees-financed",
              "loan-date", "first-date", "start-date", "day-count", "compounding",
              "payment-rounding", "interest-rounding"}) {
            if (options.has(QString::fromLatin1(name)))
                return failWith(command, ExitStatus::Usage,
                                Words::tr("--flows takes no --%1").arg(QString::fromLatin1(name)));
        }
    } else if (options.has(QStringLiteral("unit"))) {
        return failWith(command, ExitStatus::Usage, Words::tr("--unit goes with --flows"));
    }
    std::optional<QByteArray> bytes;
    // The first run uses the translated messages, so an error reaches the user in their language.
    const Outcome outcome = fromFlows ? flowsAnswer(options, bytes) : loanAnswer(options);
    if (!outcome.answer)
        return failWith(command, outcome.status, outcome.error);
    const bool european = method == u"eu";
    // A missing rate's note is data: English, like the figures.
    Outcome english;
    {
        // The second run is made with translation off, and bytes lets it reuse the input already
        // read. Its answer is used if it has one; otherwise the first run's answer is used.
        const UntranslatedScope untranslated;
        english = fromFlows ? flowsAnswer(options, bytes) : loanAnswer(options);
    }
    const Figures figures = figuresOf(english.answer ? *english.answer : *outcome.answer, european);
    // JSON or text, as --format chose; text is the default.
    return writeAll(out, *format.value == OutputFormat::Json ? figuresJson(figures)
                                                             : figuresText(figures));
}

} // namespace norvale::cli
