// One offer's inputs in the comparison window: a column of fields (name,
// amount, rate, number of payments, frequency, points, fees paid, fees
// financed, extra per payment, and the lender's start date and day count),
// read as an Offer and set from one. The
// fields take text as the user types it; what cannot be read is named in
// words and gives the offer no figures.
#pragma once

#include "loan/core/NumberLocale.h"
#include "loan/offers/OfferEntry.h"

#include <QList>
#include <QObject>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace norvale::offerswindow {

class OfferColumn : public QObject {
    Q_OBJECT
public:
    // index: 0 for the first offer ("A"), which names the fields' objects.
    OfferColumn(int index, calc::NumberLocale locale, QWidget *parent);

    // The offer as typed; its problems each name the offer and the field.
    offers::OfferEntry entry() const;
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
    QLineEdit *entryField(const QString &objectName);
    QLineEdit *fieldOf(offers::OfferField field) const;
    void nameAccessibly();

    int m_index;
    calc::NumberLocale m_locale;
    bool m_current = false;
    QLineEdit *m_name;
    QLineEdit *m_amount;
    QLineEdit *m_rate;
    QLineEdit *m_count;
    QComboBox *m_frequency;
    // Names the list for a screen reader: on Linux a list is named by the
    // label it is the buddy of, not by its accessible name. Never shown.
    QLineEdit *m_points;
    QLineEdit *m_feesPaid;
    QLineEdit *m_feesFinanced;
    QLineEdit *m_extra;
    // The lender's conventions: the day the money is paid out (empty: none),
    // from which the APR counts its odd first period, and the day count.
    QLineEdit *m_startDate;
    QComboBox *m_dayCount;
    QList<QWidget *> m_fields;
};

} // namespace norvale::offerswindow
