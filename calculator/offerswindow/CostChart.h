// The chart of cost over time, one line per offer (each its own colour and
// dash, so no line is told by colour alone), the crossings ringed; painted
// on the window and on paper alike. The cost at a time is what the loan
// would have cost had it been paid off then: closing costs, payments so far
// and the balance owed.
#pragma once

#include "calculator/core/NumberLocale.h"
#include "calculator/offers/OfferComparison.h"

#include <QWidget>

class QPainter;

namespace norvale::offerswindow {

void paintCostChart(QPainter &painter, const QRectF &area, const offers::Comparison &comparison,
                    const calc::NumberLocale &locale);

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
