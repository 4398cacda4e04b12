// compare: two to four offers side by side, from their cent-exact
// schedules, as CSV or JSON; with --current-loan the first offer is the
// loan to refinance and the break-even rows follow.
#include "cli/CommandOptions.h"
#include "cli/Commands.h"
#include "cli/HelpTexts.h"
#include "cli/OfferText.h"

#include "calculator/offers/ComparisonText.h"

#include <QCoreApplication>
#include <QLocale>

namespace norvale::cli {

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(CompareCommand)
};

const QString command = QStringLiteral("compare");

constexpr int maxHorizonYears = 100;

} // namespace

ExitStatus runCompareCommand(const QStringList &arguments, StandardOutput &out)
{
    const OptionsOrError read = readOptions(arguments, {{QStringLiteral("offer"), true, true},
                                                        {QStringLiteral("horizon-years")},
                                                        {QStringLiteral("current-loan"), false},
                                                        {QStringLiteral("format")}});
    if (!read.options)
        return failWith(command, ExitStatus::Usage, read.error);
    const CommandOptions &options = *read.options;
    if (options.has(QStringLiteral("help")))
        return writeAll(out, compareHelp());
    if (!options.words().isEmpty())
        return failWith(command, ExitStatus::Usage,
                        Words::tr("unexpected word \"%1\"").arg(options.words().first()));
    const QStringList texts = options.values(QStringLiteral("offer"));
    if (texts.size() < offers::minOffers || texts.size() > offers::maxOffers)
        return failWith(command, ExitStatus::Usage,
                        Words::tr("give %1 to %2 --offer options")
                            .arg(offers::minOffers)
                            .arg(offers::maxOffers));
    QList<offers::Offer> offered;
    for (qsizetype k = 0; k < texts.size(); ++k) {
        const auto offer = readOfferText(texts[k]);
        if (!offer)
            return failWith(command, ExitStatus::Usage,
                            Words::tr("--offer %1: %2").arg(k + 1).arg(offer.message()));
        offered.append(*offer);
    }
    int horizon = 5;
    if (options.has(QStringLiteral("horizon-years"))) {
        bool ok = false;
        horizon = QLocale::c().toInt(options.value(QStringLiteral("horizon-years")), &ok);
        if (!ok || horizon < 1 || horizon > maxHorizonYears)
            return failWith(command, ExitStatus::Usage,
                            Words::tr("--horizon-years \"%1\" is not a whole number of years from "
                                      "1 to %2")
                                .arg(options.value(QStringLiteral("horizon-years")))
                                .arg(maxHorizonYears));
    }
    const QString format = options.has(QStringLiteral("format"))
                               ? options.value(QStringLiteral("format"))
                               : QStringLiteral("csv");
    if (format != u"csv" && format != u"json")
        return failWith(command, ExitStatus::Usage,
                        Words::tr("--format \"%1\" is unknown; use csv or json").arg(format));
    const offers::Comparison comparison =
        offers::compareOffers(offered, horizon, options.has(QStringLiteral("current-loan")));
    for (int k = 0; k < comparison.figures.size(); ++k) {
        if (!comparison.figures[k].ok())
            return failWith(
                command, ExitStatus::Refused,
                Words::tr("--offer %1: %2").arg(k + 1).arg(comparison.figures[k].error));
    }
    return writeAll(out, format == u"json" ? offers::comparisonJson(comparison)
                                           : offers::comparisonCsv(comparison));
}

} // namespace norvale::cli
