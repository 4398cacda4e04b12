// The chart of cost over time, one line per offer (each its own colour and
// dash, so no line is told by colour alone), the crossings ringed; painted
// on the window and on paper alike. The cost at a time is what the loan
// would have cost had it been paid off then: closing costs, payments so far
// and the balance owed.
#pragma once

#include "loan/core/NumberLocale.h"
#include "loan/offers/OfferComparison.h"

#include <QPalette>
#include <QWidget>

class QPainter;

namespace norvale::offerswindow {

// The line of the offer at index: its light colour, or with a scheme palette
// one that stands out 3:1 from the palette's base colour.
QColor costChartLineColour(int index, const QPalette *schemePalette = nullptr);

// With a scheme palette the texts and lines follow its colour scheme (the
// window); without one they keep their light colours (the printed page).
void paintCostChart(QPainter &painter, const QRectF &area, const offers::Comparison &comparison,
                    const calc::NumberLocale &locale, const QPalette *schemePalette = nullptr);

class CostChart : public QWidget {
    Q_OBJECT
public:
    explicit CostChart(calc::NumberLocale locale, QWidget *parent = nullptr);

    void setComparison(const offers::Comparison &comparison);
    QSize sizeHint() const override { return {560, 240}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    calc::NumberLocale m_locale;
    offers::Comparison m_comparison;
};

} // namespace norvale::offerswindow
