// compare: two to four offers side by side, from their cent-exact
// schedules, as CSV or JSON; with --current-loan the first offer is the
// loan to refinance and the break-even rows follow.
#include "cli/CommandOptions.h"
#include "cli/Commands.h"
#include "cli/ConventionOptions.h"
#include "cli/FigureOutput.h"
#include "cli/HelpTexts.h"
#include "cli/OfferText.h"
#include "cli/OptionTable.h"

#include "loan/offers/ComparisonText.h"
#include "platform/language/Translations.h"

#include <QCoreApplication>

namespace norvale::cli {

namespace {

// Translation context for this command's error lines.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(CompareCommand)
};

// The command's name: the prefix of each error line and the key for commandOptionSpecs.
const QString command = QStringLiteral("compare");

// Upper bound for --horizon-years; a value above it is refused, while an unreadable one fails with
// the reader's own status.
constexpr int maxHorizonYears = 100;

// One offer's column as figures: the CSV row keys in snake_case, counts
// as numbers, other figures as their plain text, a cell without a value
// null with its words as the note.
Figures offerFigures(const QList<offers::FigureRow> &rows, int offer)
{
    Figures figures;
    for (const offers::FigureRow &row : rows) {
        // A copy, so replace leaves the row's key as it was: "a-b-c" becomes "a_b_c".
        const QString key = QString(row.key).replace(u'-', u'_');
        // Each row is expected to hold one cell per offer, indexed like comparison.offers.
        const offers::FigureCell &cell = row.cells[offer];
        // A missing cell without words of its own gets "no figure" as its note.
        if (!cell.value)
            figures << Figure::missing(key, cell.words.isEmpty() ? QStringLiteral("no figure")
                                                                 : cell.words);
        else if (row.kind == offers::FigureKind::Count ||
                 row.kind == offers::FigureKind::Payments)
            figures << Figure{key, offers::plainCellText(cell, row.kind), Figure::Kind::Count};
        else
            figures << Figure::text(key, offers::plainCellText(cell, row.kind));
    }
    return figures;
}

// Builds the JSON by hand: one object per offer, in offer order, with its name, its figures and
// the snake_case keys of the rows where that offer's cell is marked best, then all crossings in
// one array.
QString compareJson(const offers::Comparison &comparison)
{
    const QList<offers::FigureRow> rows = offers::comparisonRows(comparison);
    QStringList offered;
    for (int k = 0; k < comparison.offers.size(); ++k) {
        QStringList best;
        for (const offers::FigureRow &row : rows) {
            if (row.cells[k].best)
                best << jsonString(QString(row.key).replace(u'-', u'_'));
        }
        QStringList members{QStringLiteral("\"name\": ") +
                            jsonString(offers::offerName(comparison.offers, k))};
        members << figuresJsonMembers(offerFigures(rows, k))
                << QStringLiteral("\"best\": [") + best.join(QStringLiteral(", ")) + u']';
        offered << QStringLiteral("{") + members.join(QStringLiteral(", ")) + u'}';
    }
    QStringList crossings;
    for (const offers::Crossing &crossing : comparison.crossings) {
        // A payment number only when both are paid at one frequency.
        const QString afterPayment = crossing.afterPayment
                                         ? QString::number(*crossing.afterPayment)
                                         : QStringLiteral("null");
        // The three-string arg fills %1 to %3 in one pass; the later calls fill %4 with the years
        // to two decimals (2.5 reads "2.50", quoted as a string) and %5 with the count of changes.
        crossings << QStringLiteral("{\"cheaper\": %1, \"dearer\": %2, \"after_payment\": %3, "
                                    "\"years\": \"%4\", \"changes\": %5}")
                         .arg(jsonString(offers::offerName(comparison.offers, crossing.cheaper)),
                              jsonString(offers::offerName(comparison.offers, crossing.dearer)),
                              afterPayment)
                         .arg(static_cast<double>(crossing.years), 0, 'f', 2)
                         .arg(crossing.changes);
    }
    // The top object puts each offer on its own line and all crossings on one line, and ends with
    // a newline.
    return QStringLiteral("{\"horizon_years\": %1, \"current_loan\": %2,\n\"offers\": [\n")
               .arg(comparison.horizonYears)
               .arg(comparison.currentLoan ? QStringLiteral("true") : QStringLiteral("false")) +
           offered.join(QStringLiteral(",\n")) + QStringLiteral("\n],\n\"crossings\": [") +
           crossings.join(QStringLiteral(", ")) + QStringLiteral("]}\n");
}

} // namespace

// Checks run in a fixed order and the first problem ends the command with one error line: options,
// help, stray words, offer count and texts, horizon, format, conventions, then the comparison
// itself; nothing is written until all have passed.
ExitStatus runCompareCommand(const QStringList &arguments, StandardOutput &out,
                             const QList<offers::Offer> &scenarioOffers, bool scenarioCurrentLoan)
{
    const OptionsOrError read = readOptions(arguments, commandOptionSpecs(command));
    if (!read.options)
        return failWith(command, ExitStatus::Usage, read.error);
    const CommandOptions &options = *read.options;
    if (options.has(QStringLiteral("help")))
        return writeAll(out, compareHelp());
    if (!options.words().isEmpty())
        return failWith(command, ExitStatus::Usage,
                        Words::tr("unexpected word \"%1\"").arg(options.words().first()));
    const QStringList texts = options.values(QStringLiteral("offer"));
    // A scenario's offers stand when the command line gives none; its
    // refinance flag goes with them.
    const bool fromScenario = texts.isEmpty() && !scenarioOffers.isEmpty();
    // Scenario offers skip the count check; with no offers typed and no scenario, zero is below
    // the minimum and the command fails.
    if (!fromScenario && (texts.size() < offers::minOffers || texts.size() > offers::maxOffers))
        return failWith(command, ExitStatus::Usage,
                        Words::tr("give %1 to %2 --offer options")
                            .arg(offers::minOffers)
                            .arg(offers::maxOffers));
    // A copy of the scenario's list, so setting conventions below leaves the caller's offers as
    // they were; typed offers are appended to an empty list.
    QList<offers::Offer> offered = fromScenario ? scenarioOffers : QList<offers::Offer>();
    for (qsizetype k = 0; k < texts.size(); ++k) {
        const Read<offers::Offer> offer = readOfferText(texts[k]);
        // Offers are numbered from 1 in the order typed: the third --offer is reported as "--offer
        // 3".
        if (!offer.value)
            return failWith(command, offer.error.status,
                            Words::tr("--offer %1: %2").arg(k + 1).arg(offer.error.message));
        offered.append(*offer.value);
    }
    // Five years when --horizon-years is absent.
    int horizon = 5;
    if (options.has(QStringLiteral("horizon-years"))) {
        const Read<qint64> years = readWholeOption(
            QStringLiteral("horizon-years"), options.value(QStringLiteral("horizon-years")), 1);
        if (!years.value)
            return failWith(command, years.error.status, years.error.message);
        // The message repeats the text as typed rather than the number read.
        if (*years.value > maxHorizonYears)
            return failWith(command, ExitStatus::Refused,
                            Words::tr("--horizon-years %1 is above the limit of %2 years")
                                .arg(options.value(QStringLiteral("horizon-years")))
                                .arg(maxHorizonYears));
        horizon = static_cast<int>(*years.value);
    }
    const Read<OutputFormat> format =
        readFormatOption(options, {OutputFormat::Csv, OutputFormat::Json}, OutputFormat::Csv);
    if (!format.value)
        return failWith(command, format.error.status, format.error.message);
    // The lender's conventions, when given, hold for every offer.
    const Read<schedule::LenderConventions> conventions = readConventionOptions(options, false);
    if (!conventions.value)
        return failWith(command, conventions.error.status, conventions.error.message);
    // A scenario's offers keep their own unless the command line gives some.
    const bool conventionsGiven = !fromScenario || !conventions.value->isDefault();
    // With typed offers this sets even the default conventions on each one.
    for (offers::Offer &offer : offered)
        if (conventionsGiven)
            offer.conventions = *conventions.value;
    // --current-loan works with typed offers too; a scenario's flag counts only when its offers
    // are used.
    const bool currentLoan = options.has(QStringLiteral("current-loan")) ||
                             (fromScenario && scenarioCurrentLoan);
    const offers::Comparison comparison = offers::compareOffers(offered, horizon, currentLoan);
    // Entry k of figures is reported as --offer k+1, in the user's language, and the first failing
    // offer ends the command.
    for (int k = 0; k < comparison.figures.size(); ++k) {
        if (!comparison.figures[k].ok())
            return failWith(
                command, ExitStatus::Refused,
                Words::tr("--offer %1: %2").arg(k + 1).arg(comparison.figures[k].error));
    }
    // The table's words ("never", why a figure is missing) are data:
    // the comparison is made again in English for them.
    const UntranslatedScope english;
    // The scope ends only when the function returns, so the JSON or CSV text is built under it
    // too.
    const offers::Comparison data = offers::compareOffers(offered, horizon, currentLoan);
    return writeAll(out, *format.value == OutputFormat::Json ? compareJson(data)
                                                             : offers::comparisonCsv(data));
}

} // namespace norvale::cli
