/*
 * Turns one comparison cell into display text chosen by the row's figure kind, and wraps that text
 * with a star sign or a spoken phrase when the cell is the best of its row.
 */
#include "windows/offers/FigureText.h"

#include "windows/common/ScheduleFormat.h"

#include <QCoreApplication>
#include <QLocale>

namespace norvale::offerswindow {

namespace {

// Exists only to give tr() the "FigureText" translation context inside these free functions.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(FigureText)
};

} // namespace

QString figureText(const offers::FigureCell &cell, offers::FigureKind kind,
                   const calc::NumberLocale &locale)
{
    // A cell without a value shows its own words unchanged; the wrappers still mark them when the
    // cell is best.
    if (!cell.value)
        return cell.words;
    const long double value = *cell.value;
    // Percentages, years and decimals use the system QLocale, while money and counts go through
    // the user's NumberLocale.
    const QLocale people;
    switch (kind) {
    case offers::FigureKind::Money:
        // The cast drops any fraction of the long double, truncating toward zero.
        return schedulewindow::moneyText(static_cast<schedule::Cents>(value), locale);
    case offers::FigureKind::Count:
    case offers::FigureKind::Payments:
        return schedulewindow::groupedNumber(static_cast<qint64>(value), locale);
    case offers::FigureKind::Percent:
        return Words::tr("%1 %").arg(people.toString(static_cast<double>(value), 'f', 2));
    case offers::FigureKind::Years:
    case offers::FigureKind::Decimal: return people.toString(static_cast<double>(value), 'f', 2);
    }
    // Reached only for a kind outside the listed cases, which then shows as empty text.
    return {};
}

QString markedFigureText(const offers::FigureCell &cell, offers::FigureKind kind,
                         const calc::NumberLocale &locale)
{
    const QString text = figureText(cell, kind, locale);
    return cell.best ? Words::tr("%1 ★").arg(text) : text;
}

QString spokenFigureText(const offers::FigureCell &cell, offers::FigureKind kind,
                         const calc::NumberLocale &locale)
{
    const QString text = figureText(cell, kind, locale);
    return cell.best ? Words::tr("%1, best of the offers").arg(text) : text;
}

} // namespace norvale::offerswindow
