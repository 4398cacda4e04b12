/*
 * Builds the nine entry fields of one offer in the comparison window and converts between them and
 * offers::Offer. setOffer and setLoan fill the fields with their change signals blocked, offer()
 * reads them back in cents and thousandths, and every user change emits edited. Marking the column
 * as the current loan disables the fee fields, drops them from offer() and renames the fields for
 * assistive tools.
 */
#include "calculator/offerswindow/OfferColumn.h"

#include "calculator/core/Frequency.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>

#include <cmath>

namespace norvale::offerswindow {

namespace {

using schedule::Cents;

// Upper bound of every money field.
constexpr double maxMoney = 1e12;

Cents centsOf(const QDoubleSpinBox *field)
{
    // Rounded to the nearest cent: 1234.56 gives 123456.
    return std::llround(field->value() * 100);
}

qint64 thousandthsOf(const QDoubleSpinBox *field)
{
    // Rounded to thousandths: 8.75 % gives 8750.
    return std::llround(field->value() * 1000);
}

} // namespace

OfferColumn::OfferColumn(int index, QWidget *parent) : QObject(parent), m_index(index)
{
    // Object names carry the position counted from one, so index 0 gives edtOfferName1.
    const QString suffix = QString::number(index + 1);
    // The fields are children of the parent widget; the column only holds them and lays none of
    // them out.
    m_name = new QLineEdit(parent);
    m_name->setObjectName(QStringLiteral("edtOfferName") + suffix);
    m_name->setMaxLength(40);
    m_amount = moneyField(QStringLiteral("edtOfferAmount") + suffix);
    m_rate = new QDoubleSpinBox(parent);
    m_rate->setObjectName(QStringLiteral("edtOfferRate") + suffix);
    m_rate->setDecimals(3);
    m_rate->setRange(0, 100);
    m_rate->setSuffix(QStringLiteral(" %"));
    m_count = new QSpinBox(parent);
    m_count->setObjectName(QStringLiteral("edtOfferCount") + suffix);
    m_count->setRange(1, static_cast<int>(schedule::maxPayments));
    m_count->setGroupSeparatorShown(true);
    m_frequency = new QComboBox(parent);
    m_frequency->setObjectName(QStringLiteral("cboOfferFrequency") + suffix);
    // Only listed frequencies are offered, each item carrying its Frequency as data for findData
    // and currentData.
    for (int k = 0; k <= calc::frequencyIndex(calc::lastFrequency); ++k) {
        const calc::Frequency frequency = *calc::frequencyAt(k);
        if (calc::traitsOf(frequency).listed)
            m_frequency->addItem(calc::frequencyShownText(frequency), QVariant::fromValue(frequency));
    }
    m_points = new QDoubleSpinBox(parent);
    m_points->setObjectName(QStringLiteral("edtOfferPoints") + suffix);
    m_points->setDecimals(3);
    m_points->setRange(0, 100);
    m_points->setSuffix(QStringLiteral(" %"));
    m_feesPaid = moneyField(QStringLiteral("edtOfferFeesPaid") + suffix);
    m_feesFinanced = moneyField(QStringLiteral("edtOfferFeesFinanced") + suffix);
    m_extra = moneyField(QStringLiteral("edtOfferExtra") + suffix);
    m_fields = {m_name,   m_amount,   m_rate,         m_count, m_frequency,
                m_points, m_feesPaid, m_feesFinanced, m_extra};
    // The initial values are set before the connections below, so they emit no edited.
    setOffer(offers::Offer{});

    // textEdited fires only for user typing, so setText in setOffer does not report an edit.
    connect(m_name, &QLineEdit::textEdited, this, &OfferColumn::edited);
    for (QDoubleSpinBox *field : {m_amount, m_rate, m_points, m_feesPaid, m_feesFinanced, m_extra})
        connect(field, &QDoubleSpinBox::valueChanged, this, &OfferColumn::edited);
    connect(m_count, &QSpinBox::valueChanged, this, &OfferColumn::edited);
    connect(m_frequency, &QComboBox::currentIndexChanged, this, &OfferColumn::edited);
    nameAccessibly();
}

QDoubleSpinBox *OfferColumn::moneyField(const QString &objectName)
{
    // parent() is the QObject parent the constructor was given, cast back to a widget.
    auto *field = new QDoubleSpinBox(qobject_cast<QWidget *>(parent()));
    field->setObjectName(objectName);
    field->setDecimals(2);
    field->setRange(0, maxMoney);
    field->setGroupSeparatorShown(true);
    return field;
}

void OfferColumn::nameAccessibly()
{
    const QString offer = tr("Offer %1").arg(QChar(u'A' + m_index));
    // The letter comes from the index, 0 giving A. As the current loan, the fields are named for
    // it, and the amount and count read as balance today and payments left.
    const QString owner = m_current ? tr("Current loan") : offer;
    m_name->setAccessibleName(tr("%1: name").arg(owner));
    m_amount->setAccessibleName(m_current ? tr("%1: balance today").arg(owner)
                                          : tr("%1: amount").arg(owner));
    m_rate->setAccessibleName(tr("%1: annual rate").arg(owner));
    m_count->setAccessibleName(m_current ? tr("%1: payments left").arg(owner)
                                         : tr("%1: number of payments").arg(owner));
    m_frequency->setAccessibleName(tr("%1: frequency").arg(owner));
    m_points->setAccessibleName(tr("%1: points").arg(owner));
    m_feesPaid->setAccessibleName(tr("%1: fees paid at closing").arg(owner));
    m_feesFinanced->setAccessibleName(tr("%1: fees financed").arg(owner));
    m_extra->setAccessibleName(tr("%1: extra per payment").arg(owner));
    m_name->setPlaceholderText(offer);
}

offers::Offer OfferColumn::offer() const
{
    offers::Offer offer;
    offer.name = m_name->text().trimmed();
    offer.loan.amount = centsOf(m_amount);
    offer.loan.rateThousandths = thousandthsOf(m_rate);
    offer.loan.count = m_count->value();
    offer.loan.frequency = m_frequency->currentData().value<calc::Frequency>();
    // The current loan's fee fields are not read, which leaves the fees as a default Offer has
    // them.
    if (!m_current) {
        offer.fees.pointsThousandths = thousandthsOf(m_points);
        offer.fees.paidAtClosing = centsOf(m_feesPaid);
        offer.fees.financed = centsOf(m_feesFinanced);
    }
    offer.extraPerPayment = centsOf(m_extra);
    return offer;
}

void OfferColumn::setOffer(const offers::Offer &offer)
{
    // Fee and extra signals are blocked here and setLoan blocks the loan fields, so filling an
    // offer emits no edited; each blocker lasts to the end of its scope.
    const QSignalBlocker blockers[] = {QSignalBlocker(m_points), QSignalBlocker(m_feesPaid),
                                       QSignalBlocker(m_feesFinanced), QSignalBlocker(m_extra)};
    m_name->setText(offer.name);
    m_points->setValue(offer.fees.pointsThousandths / 1000.0);
    m_feesPaid->setValue(offer.fees.paidAtClosing / 100.0);
    m_feesFinanced->setValue(offer.fees.financed / 100.0);
    m_extra->setValue(offer.extraPerPayment / 100.0);
    setLoan(offer.loan);
}

void OfferColumn::setLoan(const schedule::Loan &loan)
{
    const QSignalBlocker blockers[] = {QSignalBlocker(m_amount), QSignalBlocker(m_rate),
                                       QSignalBlocker(m_count), QSignalBlocker(m_frequency)};
    m_amount->setValue(loan.amount / 100.0);
    m_rate->setValue(loan.rateThousandths / 1000.0);
    m_count->setValue(static_cast<int>(loan.count));
    // A frequency that is not in the list, such as an unlisted one, falls back to the monthly
    // item.
    const int row = m_frequency->findData(QVariant::fromValue(loan.frequency));
    m_frequency->setCurrentIndex(
        row >= 0 ? row : m_frequency->findData(QVariant::fromValue(calc::Frequency::Monthly)));
}

void OfferColumn::setCurrentLoan(bool current)
{
    m_current = current;
    // Disabling the fee fields leaves their values in place; offer() ignores them while the column
    // is the current loan.
    for (QWidget *field : {static_cast<QWidget *>(m_points), static_cast<QWidget *>(m_feesPaid),
                           static_cast<QWidget *>(m_feesFinanced)})
        field->setEnabled(!current);
    nameAccessibly();
}

void OfferColumn::setVisible(bool visible)
{
    // Hides or shows all nine fields together, as m_fields lists them.
    for (QWidget *field : m_fields)
        field->setVisible(visible);
}

} // namespace norvale::offerswindow
