/*
 * Rewrites a command line that has --scenario so that the scenario file's values come first, as
 * ordinary options, followed by the user's own arguments. The arguments are read once against the
 * command's specs, only to find --scenario and the options the user gave. The file is then loaded
 * and turned into name/value pairs by scenarioOptions, and a pair is kept only if the command
 * accepts it and the user did not give it. The user's arguments follow with --scenario and its
 * file taken out. The offers and the current-loan flag are passed on beside the arguments.
 */
#include "cli/ScenarioDefaults.h"

#include "cli/OptionTable.h"
#include "loan/scenario/ScenarioFile.h"

#include <QCoreApplication>

namespace norvale::cli {

namespace {

// Gives tr() the ScenarioDefaults context for the refusal message.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(ScenarioDefaults)
};

const QString scenarioOption = QStringLiteral("scenario");

// The options a scenario stands for, whatever the command: name and value,
// an empty value for a flag.
QList<std::pair<QString, QString>> scenarioOptions(const scenario::Scenario &s)
{
    QList<std::pair<QString, QString>> options;
    const auto add = [&options](const char *name, const QString &value) {
        options.append({QString::fromLatin1(name), value});
    };
    add("amount", schedule::plainCentsText(s.loan.amount));
    add("rate", schedule::rateText(s.loan.rateMillionths));
    add("count", QString::number(s.loan.count));
    add("frequency", calc::frequencyText(s.loan.frequency));
    if (s.firstDate.isValid())
        add("first-date", s.firstDate.toString(Qt::ISODate));
    if (s.extras.perPayment != 0)
        add("extra", schedule::plainCentsText(s.extras.perPayment));
    for (const schedule::OneOffExtra &oneOff : s.extras.oneOffs)
        add("one-off", QStringLiteral("%1:%2").arg(oneOff.paymentNumber).arg(
                           schedule::plainCentsText(oneOff.amount)));
    const schedule::RecurringExtra &recurring = s.extras.recurring;
    // Written as A:EVERY:FROM, the form --recurring reads, for example 1200:12:12.
    if (recurring.amount != 0)
        add("recurring", QStringLiteral("%1:%2:%3")
                             .arg(schedule::plainCentsText(recurring.amount))
                             .arg(recurring.every)
                             .arg(recurring.from));
    for (const schedule::RateChange &change : s.structure.rateChanges)
        add("rate-change", QStringLiteral("%1:%2").arg(change.paymentNumber).arg(
                               schedule::rateText(change.rateMillionths)));
    if (s.structure.interestOnly != 0)
        add("interest-only", QString::number(s.structure.interestOnly));
    if (s.structure.balloonOver != 0)
        add("balloon-over", QString::number(s.structure.balloonOver));
    if (s.structure.balloonPayment != 0)
        add("balloon-payment", schedule::plainCentsText(s.structure.balloonPayment));
    // Only the lower-payment extra effect maps to the --recast flag.
    if (s.structure.extraEffect == schedule::ExtraEffect::LowerPayment)
        add("recast", {});
    if (s.structure.acceleratedBiweekly)
        add("accelerated-biweekly", {});
    for (const schedule::DatedExtra &dated : s.extras.dated)
        add("one-off-date", dated.date.toString(Qt::ISODate) + u':' +
                                schedule::plainCentsText(dated.amount));
    const schedule::LenderConventions &conventions = s.conventions;
    // A default-constructed value to compare against, so conventions left at their defaults add no
    // options.
    const schedule::LenderConventions plain;
    if (conventions.startDate.isValid())
        add("start-date", conventions.startDate.toString(Qt::ISODate));
    if (conventions.dayCount != plain.dayCount)
        add("day-count", schedule::dayCountWord(conventions.dayCount));
    if (conventions.compoundingPerYear != plain.compoundingPerYear)
        add("compounding", QString::number(conventions.compoundingPerYear));
    if (conventions.paymentRounding != plain.paymentRounding)
        add("payment-rounding", schedule::paymentRoundingWord(conventions));
    if (conventions.interestRounding != plain.interestRounding)
        add("interest-rounding", schedule::interestRoundingWord(conventions.interestRounding));
    return options;
}

} // namespace

Read<ScenarioDefaults> withScenarioDefaults(const QString &command, const QStringList &arguments)
{
    using Defaults = Read<ScenarioDefaults>;
    // The same specs serve both the reading and the set of options this command accepts.
    const QList<OptionSpec> specs = commandOptionSpecs(command);
    const OptionsOrError given = readOptions(arguments, specs);
    // A command line that cannot be read is left to the command, which says why.
    if (!given.options || !given.options->has(scenarioOption))
        return {ScenarioDefaults{arguments, {}, false}, {}};

    const Result<scenario::Scenario> read =
        scenario::loadScenarioFile(given.options->value(scenarioOption));
    // A file that fails to load is refused, and its message is prefixed with the option name.
    if (!read)
        return Defaults::refuse(Words::tr("--scenario: %1").arg(read.message()));

    ScenarioDefaults defaults;
    // Options the command does not accept are dropped; for example, payment has no --extra, so a
    // scenario's extra is ignored there.
    QSet<QString> taken;
    for (const OptionSpec &spec : specs)
        taken.insert(spec.name);
    // Offers carry conventions of their own: compare takes the loan's only
    // when the command line gives them.
    const QStringList conventionOptions{QStringLiteral("start-date"), QStringLiteral("day-count"),
                                        QStringLiteral("compounding"), QStringLiteral("payment-rounding"),
                                        QStringLiteral("interest-rounding")};
    for (const auto &[name, value] : scenarioOptions(*read)) {
        // Any option the user gave wins outright. For a repeatable option such as --one-off, one
        // given on the command line drops all of the file's.
        if (!taken.contains(name) || given.options->has(name))
            continue;
        if (command == u"compare" && conventionOptions.contains(name))
            continue;
        // The name gets its dashes; a value, when there is one, follows as its own argument, and a
        // flag adds only the name.
        defaults.arguments << QStringLiteral("--") + name;
        if (!value.isEmpty())
            defaults.arguments << value;
    }
    // The user's arguments without --scenario and its file.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // The scan stops at "--"; everything from there on is appended unchanged below.
        if (argument == u"--")
            break;
        // The separate form skips the file argument too; the "--scenario=FILE" form is a single
        // argument.
        if (argument == QStringLiteral("--") + scenarioOption) {
            ++i;
            continue;
        }
        if (argument.startsWith(QStringLiteral("--") + scenarioOption + u'='))
            continue;
        defaults.arguments << argument;
    }
    // The slice includes the "--" itself, so what follows it keeps its meaning.
    const qsizetype end = arguments.indexOf(QStringLiteral("--"));
    if (end >= 0)
        defaults.arguments << arguments.mid(end);
    // The offers are copied whatever the command.
    defaults.offers = read->offers;
    defaults.currentLoan = read->currentLoan;
    return {defaults, {}};
}

} // namespace norvale::cli
