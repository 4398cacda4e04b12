/*
 * Builds one offer's eleven input widgets as children of the given parent widget; the column is a
 * QObject, so the window's grid places its fields itself. entry() gathers the texts, parses them
 * with readOfferEntry and prefixes each problem with the field's accessible name, while setOffer
 * and setLoan run the other way through offerTexts. Only user edits emit edited, because line
 * edits report textEdited and combo changes made in code are blocked. setCurrentLoan switches the
 * accessible names and disables the three cost fields.
 */
#include "windows/offers/OfferColumn.h"

#include "loan/core/DateForm.h"
#include "loan/core/Frequency.h"
#include "loan/schedule/LenderConventions.h"
#include "platform/AccessibleComboBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace norvale::offerswindow {

OfferColumn::OfferColumn(int index, calc::NumberLocale locale, QWidget *parent)
    : QObject(parent), m_index(index), m_locale(std::move(locale))
{
    // The suffix is one-based: index 0 gives object names such as "edtOfferName1".
    const QString suffix = QString::number(index + 1);
    m_name = entryField(QStringLiteral("edtOfferName") + suffix);
    m_amount = entryField(QStringLiteral("edtOfferAmount") + suffix);
    m_rate = entryField(QStringLiteral("edtOfferRate") + suffix);
    m_count = entryField(QStringLiteral("edtOfferCount") + suffix);
    announceComboBoxesByName();
    m_frequency = new QComboBox(parent);
    m_frequency->setObjectName(QStringLiteral("cboOfferFrequency") + suffix);
    // Walks every frequency index up to lastFrequency and lists only the listed ones; each item
    // carries its Frequency as data, which entry() and setLoan look up.
    for (int k = 0; k <= calc::frequencyIndex(calc::lastFrequency); ++k) {
        const calc::Frequency frequency = *calc::frequencyAt(k);
        if (calc::traitsOf(frequency).listed)
            m_frequency->addItem(calc::frequencyShownText(frequency), QVariant::fromValue(frequency));
    }
    m_points = entryField(QStringLiteral("edtOfferPoints") + suffix);
    m_feesPaid = entryField(QStringLiteral("edtOfferFeesPaid") + suffix);
    m_feesFinanced = entryField(QStringLiteral("edtOfferFeesFinanced") + suffix);
    m_extra = entryField(QStringLiteral("edtOfferExtra") + suffix);
    m_startDate = entryField(QStringLiteral("edtOfferStartDate") + suffix);
    m_dayCount = new QComboBox(parent);
    m_dayCount->setObjectName(QStringLiteral("cboOfferDayCount") + suffix);
    // Item data is the day count as an int; entry() casts it back, and setOffer searches for the
    // same int.
    for (const schedule::DayCount count :
         {schedule::DayCount::PerPeriod, schedule::DayCount::Thirty360,
          schedule::DayCount::Actual365, schedule::DayCount::Actual360,
          schedule::DayCount::ActualActual})
        m_dayCount->addItem(schedule::dayCountName(count), QVariant::fromValue(int(count)));
    // Empty fees and extras are none; the hint says so.
    const QString none = schedule::typedMoneyText(0, m_locale);
    for (QLineEdit *field : {m_feesPaid, m_feesFinanced, m_extra})
        field->setPlaceholderText(none);
    m_points->setPlaceholderText(QStringLiteral("0"));
    for (QLineEdit *field : {m_amount, m_rate, m_count, m_points, m_feesPaid, m_feesFinanced, m_extra})
        field->setAlignment(Qt::AlignRight);
    // The order is the row order of the grid and the tab order that fields() hands out.
    m_fields = {m_name,     m_amount,       m_rate,  m_count,     m_frequency, m_points,
                m_feesPaid, m_feesFinanced, m_extra, m_startDate, m_dayCount};
    // Runs before the combo boxes are connected, so filling in the default offer emits no edited.
    setOffer(offers::Offer{});

    connect(m_frequency, &QComboBox::currentIndexChanged, this, &OfferColumn::edited);
    connect(m_dayCount, &QComboBox::currentIndexChanged, this, &OfferColumn::edited);
    // Comes last because it names all eleven widgets, both combo boxes included.
    nameAccessibly();
}

QLineEdit *OfferColumn::entryField(const QString &objectName)
{
    // The parent is the widget passed to the constructor, so that widget owns the field, not the
    // column.
    auto *field = new QLineEdit(qobject_cast<QWidget *>(parent()));
    field->setObjectName(objectName);
    field->setMaxLength(40);
    // textEdited fires only on user input, so the setText calls in setOffer and setLoan stay
    // silent.
    connect(field, &QLineEdit::textEdited, this, &OfferColumn::edited);
    return field;
}

QLineEdit *OfferColumn::fieldOf(offers::OfferField field) const
{
    switch (field) {
    case offers::OfferField::Amount: return m_amount;
    case offers::OfferField::Rate: return m_rate;
    case offers::OfferField::Count: return m_count;
    case offers::OfferField::Points: return m_points;
    case offers::OfferField::FeesPaid: return m_feesPaid;
    case offers::OfferField::FeesFinanced: return m_feesFinanced;
    case offers::OfferField::Extra: return m_extra;
    case offers::OfferField::StartDate: return m_startDate;
    }
    // A field that the switch does not list is attributed to the amount field.
    return m_amount;
}

void OfferColumn::nameAccessibly()
{
    // The letter comes from the index: 0 gives "Offer A", 1 gives "Offer B".
    const QString offer = tr("Offer %1").arg(QChar(u'A' + m_index));
    const QString owner = m_current ? tr("Current loan") : offer;
    m_name->setAccessibleName(tr("%1: name").arg(owner));
    m_amount->setAccessibleName(m_current ? tr("%1: balance today").arg(owner)
                                          : tr("%1: amount").arg(owner));
    m_rate->setAccessibleName(tr("%1: annual rate").arg(owner));
    m_count->setAccessibleName(m_current ? tr("%1: payments left").arg(owner)
                                         : tr("%1: number of payments").arg(owner));
    m_frequency->setAccessibleName(tr("%1 payment frequency").arg(owner));
    m_points->setAccessibleName(tr("%1: points").arg(owner));
    m_feesPaid->setAccessibleName(tr("%1: fees paid at closing").arg(owner));
    m_feesFinanced->setAccessibleName(tr("%1: fees financed").arg(owner));
    m_extra->setAccessibleName(tr("%1: extra per payment").arg(owner));
    m_startDate->setAccessibleName(tr("%1: start date").arg(owner));
    m_dayCount->setAccessibleName(tr("%1 day count").arg(owner));
    // The placeholder stays "Offer X" even while the accessible names say current loan.
    m_name->setPlaceholderText(offer);
}

offers::OfferEntry OfferColumn::entry() const
{
    offers::OfferTexts texts;
    texts.name = m_name->text();
    texts.amount = m_amount->text();
    texts.rate = m_rate->text();
    texts.count = m_count->text();
    texts.frequency = m_frequency->currentData().value<calc::Frequency>();
    texts.points = m_points->text();
    texts.feesPaid = m_feesPaid->text();
    texts.feesFinanced = m_feesFinanced->text();
    texts.extra = m_extra->text();
    texts.startDate = m_startDate->text();
    texts.dayCount = static_cast<schedule::DayCount>(m_dayCount->currentData().toInt());
    // m_current is passed so that the reader applies the rules of a refinance's current loan.
    offers::OfferEntry entry = offers::readOfferEntry(texts, m_locale, m_current);
    // Each problem says whose field it is: "Offer B: annual rate: ...".
    for (offers::OfferEntryProblem &problem : entry.problems)
        problem.message = tr("%1: %2").arg(fieldOf(problem.field)->accessibleName(),
                                           problem.message);
    return entry;
}

void OfferColumn::setOffer(const offers::Offer &offer)
{
    const offers::OfferTexts texts = offers::offerTexts(offer, m_locale);
    m_name->setText(texts.name);
    m_points->setText(texts.points);
    m_feesPaid->setText(texts.feesPaid);
    m_feesFinanced->setText(texts.feesFinanced);
    m_extra->setText(texts.extra);
    m_startDate->setText(texts.startDate);
    {
        // The blocker ends at the scope's close, before setLoan blocks the frequency list on its
        // own.
        const QSignalBlocker blocker(m_dayCount);
        m_dayCount->setCurrentIndex(
            std::max(0, m_dayCount->findData(QVariant::fromValue(int(texts.dayCount)))));
    }
    setLoan(offer.loan);
}

void OfferColumn::setLoan(const schedule::Loan &loan)
{
    // A throwaway offer holding only the loan lets offerTexts write the loan's four texts; the
    // rest of those texts is ignored.
    offers::Offer offer;
    offer.loan = loan;
    const offers::OfferTexts texts = offers::offerTexts(offer, m_locale);
    m_amount->setText(texts.amount);
    m_rate->setText(texts.rate);
    m_count->setText(texts.count);
    const QSignalBlocker blocker(m_frequency);
    const int row = m_frequency->findData(QVariant::fromValue(loan.frequency));
    m_frequency->setCurrentIndex(
        row >= 0 ? row : m_frequency->findData(QVariant::fromValue(calc::Frequency::Monthly)));
}

void OfferColumn::setCurrentLoan(bool current)
{
    m_current = current;
    // Disabled fields keep their text, and entry() still reads it.
    for (QWidget *field : {m_points, m_feesPaid, m_feesFinanced})
        field->setEnabled(!current);
    // The accessible names depend on m_current, so they are set again.
    nameAccessibly();
}

void OfferColumn::setVisible(bool visible)
{
    // Shows or hides each widget, because the column itself is a QObject and has no visibility.
    for (QWidget *field : m_fields)
        field->setVisible(visible);
}

} // namespace norvale::offerswindow
