// apr: the APR (US actuarial method) or APRC (EU) of a loan with points
// and fees, from its cent-exact schedule, or of any dated cash flows read
// from a CSV file.
#include "cli/Commands.h"
#include "cli/FrequencyWords.h"
#include "cli/HelpTexts.h"
#include "cli/LoanOptions.h"

#include "calculator/apr/FlowsFile.h"
#include "calculator/apr/LoanApr.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace norvale::cli {

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(AprCommand)
};

const QString command = QStringLiteral("apr");

struct AprAnswer {
    apr::AnnualRates rates;
    schedule::Cents amountFinanced = 0;
    std::optional<apr::LoanAprFigures> loan;
};

struct Outcome {
    std::optional<AprAnswer> answer;
    ExitStatus status = ExitStatus::Success;
    QString error;

    static Outcome fail(ExitStatus status, const QString &error)
    {
        return {std::nullopt, status, error};
    }
};

Read<schedule::Cents> moneyOption(const CommandOptions &options, const QString &name)
{
    if (!options.has(name))
        return {0, {}};
    return readMoneyOption(name, options.value(name));
}

Outcome loanAnswer(const CommandOptions &options)
{
    LoanLimits limits;
    limits.maxCount = schedule::maxPayments;
    const Read<schedule::LoanInputs> inputs = readLoanOptions(options, limits);
    if (!inputs.value)
        return Outcome::fail(ExitStatus::Usage, inputs.error.message);
    apr::FeeLoan loan;
    if (options.has(QStringLiteral("points"))) {
        const Read<double> points = readDecimalOption(options, QStringLiteral("points"));
        if (!points.value)
            return Outcome::fail(ExitStatus::Usage, points.error.message);
        if (*points.value < 0 || *points.value > 100)
            return Outcome::fail(ExitStatus::Usage, Words::tr("--points must be from 0 to 100"));
        loan.fees.pointsMillionths = std::llround(*points.value * 1000) * 1000;
    }
    const Read<schedule::Cents> paid = moneyOption(options, QStringLiteral("fees-paid"));
    if (!paid.value)
        return Outcome::fail(ExitStatus::Usage, paid.error.message);
    const Read<schedule::Cents> financed = moneyOption(options, QStringLiteral("fees-financed"));
    if (!financed.value)
        return Outcome::fail(ExitStatus::Usage, financed.error.message);
    loan.fees.paidAtClosing = *paid.value;
    loan.fees.financed = *financed.value;
    const bool hasLoanDate = options.has(QStringLiteral("loan-date"));
    if (hasLoanDate != options.has(QStringLiteral("first-date")))
        return Outcome::fail(ExitStatus::Usage,
                             Words::tr("give --loan-date and --first-date together"));
    if (hasLoanDate) {
        const Read<QDate> start =
            readDateOption(QStringLiteral("loan-date"), options.value(QStringLiteral("loan-date")));
        if (!start.value)
            return Outcome::fail(ExitStatus::Usage, start.error.message);
        const Read<QDate> first = readDateOption(QStringLiteral("first-date"),
                                                 options.value(QStringLiteral("first-date")));
        if (!first.value)
            return Outcome::fail(ExitStatus::Usage, first.error.message);
        loan.loanDate = *start.value;
        loan.firstPaymentDate = *first.value;
    }
    const auto checked = schedule::loanFromInputs(*inputs.value);
    if (!checked)
        return Outcome::fail(ExitStatus::Refused, checked.message());
    loan.loan = *checked;
    const auto figures = apr::loanAprOf(loan);
    if (!figures)
        return Outcome::fail(ExitStatus::Refused, figures.message());
    return {AprAnswer{figures->rates, figures->amountFinanced, *figures}, ExitStatus::Success, {}};
}

Outcome flowsAnswer(const CommandOptions &options)
{
    if (!options.has(QStringLiteral("unit")))
        return Outcome::fail(ExitStatus::Usage, Words::tr("--flows needs --unit"));
    const QString word = options.value(QStringLiteral("unit"));
    std::optional<apr::UnitPeriod> unit = apr::UnitPeriod::fromText(word);
    if (!unit) {
        schedule::LoanInputs inputs;
        if (!setFrequencyFromWord(inputs, word))
            return Outcome::fail(ExitStatus::Usage,
                                 Words::tr("--unit \"%1\" is unknown; use a frequency word, "
                                           "weeks:N, months:N or days:N")
                                     .arg(word));
        unit = apr::UnitPeriod::forFrequency(inputs.frequency);
        if (!unit->hasCalendar())
            return Outcome::fail(
                ExitStatus::Usage,
                Words::tr("--unit \"%1\" has no calendar; dated flows need one").arg(word));
    }
    const QString path = options.value(QStringLiteral("flows"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Outcome::fail(
            ExitStatus::Usage,
            Words::tr("cannot read --flows \"%1\": %2").arg(path, file.errorString()));
    const QByteArray bytes = file.read(apr::maxFlowsFileBytes + 1);
    const auto flows = apr::readFlowsFile(bytes, *unit);
    if (!flows)
        return Outcome::fail(ExitStatus::Usage,
                             Words::tr("--flows \"%1\": %2").arg(path, flows.message()));
    const auto rates = apr::annualRatesOf(*flows);
    if (!rates)
        return Outcome::fail(ExitStatus::Refused, rates.message());
    return {AprAnswer{*rates, static_cast<schedule::Cents>(flows->totalAdvanced()), std::nullopt},
            ExitStatus::Success,
            {}};
}

QString percentText(long double percent, int decimals)
{
    return apr::aprText(percent, decimals);
}

QString textOf(const AprAnswer &answer, bool european)
{
    const long double first = european ? answer.rates.aprc : answer.rates.apr;
    const long double second = european ? answer.rates.apr : answer.rates.aprc;
    QString text = (european ? QStringLiteral("APRC: %1 %\nAPR: %2 %\n")
                             : QStringLiteral("APR: %1 %\nAPRC: %2 %\n"))
                       .arg(percentText(first, 2), percentText(second, 2));
    text += QStringLiteral("periodic_rate: %1\namount_financed: %2\n")
                .arg(QString::number(static_cast<double>(answer.rates.periodicRate), 'g', 12),
                     schedule::plainCentsText(answer.amountFinanced));
    if (answer.loan) {
        text += QStringLiteral("points: %1\nfinance_charge: %2\ntotal_of_payments: %3\n")
                    .arg(schedule::plainCentsText(answer.loan->points),
                         schedule::plainCentsText(answer.loan->financeCharge),
                         schedule::plainCentsText(answer.loan->totalOfPayments));
    }
    return text;
}

QString jsonOf(const AprAnswer &answer, bool european)
{
    const auto number = [](const QString &text) { return QJsonValue(text.toDouble()); };
    QJsonObject root{
        {QStringLiteral("method"), european ? QStringLiteral("eu") : QStringLiteral("us")},
        {QStringLiteral("apr"), number(percentText(answer.rates.apr, 3))},
        {QStringLiteral("aprc"), number(percentText(answer.rates.aprc, 3))},
        {QStringLiteral("periodic_rate"), static_cast<double>(answer.rates.periodicRate)},
        {QStringLiteral("amount_financed"),
         number(schedule::plainCentsText(answer.amountFinanced))},
    };
    if (answer.loan) {
        root.insert(QStringLiteral("points"),
                    number(schedule::plainCentsText(answer.loan->points)));
        root.insert(QStringLiteral("finance_charge"),
                    number(schedule::plainCentsText(answer.loan->financeCharge)));
        root.insert(QStringLiteral("total_of_payments"),
                    number(schedule::plainCentsText(answer.loan->totalOfPayments)));
    }
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
}

} // namespace

ExitStatus runAprCommand(const QStringList &arguments, StandardOutput &out)
{
    QList<OptionSpec> specs;
    for (const char *name :
         {"amount", "rate", "count", "frequency", "points", "fees-paid", "fees-financed",
          "loan-date", "first-date", "method", "format", "unit", "flows"})
        specs.append({QString::fromLatin1(name)});
    const OptionsOrError read = readOptions(arguments, specs);
    if (!read.options)
        return failWith(command, ExitStatus::Usage, read.error);
    const CommandOptions &options = *read.options;
    if (options.has(QStringLiteral("help")))
        return writeAll(out, aprHelp());
    if (!options.words().isEmpty())
        return failWith(command, ExitStatus::Usage,
                        Words::tr("unexpected word \"%1\"").arg(options.words().first()));
    const QString method = options.has(QStringLiteral("method"))
                               ? options.value(QStringLiteral("method"))
                               : QStringLiteral("us");
    if (method != u"us" && method != u"eu")
        return failWith(command, ExitStatus::Usage,
                        Words::tr("--method \"%1\" is unknown; use us or eu").arg(method));
    const QString format = options.has(QStringLiteral("format"))
                               ? options.value(QStringLiteral("format"))
                               : QStringLiteral("text");
    if (format != u"text" && format != u"json")
        return failWith(command, ExitStatus::Usage,
                        Words::tr("--format \"%1\" is unknown; use text or json").arg(format));
    const bool fromFlows = options.has(QStringLiteral("flows"));
    if (fromFlows) {
        for (const char *name : {"amount", "rate", "count", "frequency", "points", "fees-paid",
                                 "fees-financed", "loan-date", "first-date"}) {
            if (options.has(QString::fromLatin1(name)))
                return failWith(command, ExitStatus::Usage,
                                Words::tr("--flows takes no --%1").arg(QString::fromLatin1(name)));
        }
    } else if (options.has(QStringLiteral("unit"))) {
        return failWith(command, ExitStatus::Usage, Words::tr("--unit goes with --flows"));
    }
    const Outcome outcome = fromFlows ? flowsAnswer(options) : loanAnswer(options);
    if (!outcome.answer)
        return failWith(command, outcome.status, outcome.error);
    const bool european = method == u"eu";
    return writeAll(out, format == u"json" ? jsonOf(*outcome.answer, european)
                                           : textOf(*outcome.answer, european));
}

} // namespace norvale::cli
