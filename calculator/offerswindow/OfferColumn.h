// One offer's inputs in the comparison window: a column of fields (name,
// amount, rate, number of payments, frequency, points, fees paid, fees
// financed, extra per payment), read as an Offer and set from one.
#pragma once

#include "calculator/offers/Offer.h"

#include <QList>
#include <QObject>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;
class QWidget;

namespace norvale::offerswindow {

class OfferColumn : public QObject {
    Q_OBJECT
public:
    // index: 0 for the first offer ("A"), which names the fields' objects.
    OfferColumn(int index, QWidget *parent);

    offers::Offer offer() const;
    void setOffer(const offers::Offer &offer);
    // Only the loan's four inputs, as the main window publishes them.
    void setLoan(const schedule::Loan &loan);
    // The current loan of a refinance: its amount is the balance today, its
    // count the payments left, and its fees do not count.
    void setCurrentLoan(bool current);

    // The fields top to bottom, for the grid and the tab order.
    const QList<QWidget *> &fields() const { return m_fields; }
    void setVisible(bool visible);

signals:
    void edited();

private:
    QDoubleSpinBox *moneyField(const QString &objectName);
    void nameAccessibly();

    int m_index;
    bool m_current = false;
    QLineEdit *m_name;
    QDoubleSpinBox *m_amount;
    QDoubleSpinBox *m_rate;
    QSpinBox *m_count;
    QComboBox *m_frequency;
    QDoubleSpinBox *m_points;
    QDoubleSpinBox *m_feesPaid;
    QDoubleSpinBox *m_feesFinanced;
    QDoubleSpinBox *m_extra;
    QList<QWidget *> m_fields;
};

} // namespace norvale::offerswindow
