/*
 * Builds the lender's conventions group and turns its fields into a LenderConventions value. Every
 * field's change signal ends in passOn. passOn reads all fields afresh, drops any option the
 * loan's frequency cannot take, writes the reasons beside the fields, and emits conventionsChanged
 * only when the result differs from the last one sent. setLoan supplies the frequency those checks
 * use. setConventions fills the fields while the m_showing guard makes passOn ignore their
 * signals, then passes on once.
 */
#include "windows/whatif/LenderConventionsPanel.h"

#include "loan/core/DateForm.h"
#include "platform/AccessibleComboBox.h"
#include "platform/WheelGuard.h"
#include "windows/whatif/DateTyping.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace norvale::whatif {

using schedule::DayCount;
using schedule::InterestRounding;
using schedule::LenderConventions;
using schedule::PaymentRounding;

namespace {

// Gives the widget its object name and the name a screen reader reads, and returns it, so a
// control is made and named in one expression.
template <typename Widget>
Widget *named(Widget *widget, const char *name, const QString &accessibleName)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setAccessibleName(accessibleName);
    return widget;
}

// The lists in the order of their enums, so an index is the value.
constexpr DayCount dayCounts[] = {DayCount::PerPeriod, DayCount::Thirty360, DayCount::Actual365,
                                  DayCount::Actual360, DayCount::ActualActual};
constexpr InterestRounding interestRules[] = {InterestRounding::HalfUp, InterestRounding::HalfEven,
                                              InterestRounding::Down};

} // namespace

LenderConventionsPanel::LenderConventionsPanel(calc::NumberLocale locale, QWidget *parent)
    : QGroupBox(tr("Lender's conventions"), parent), m_locale(std::move(locale))
{
    announceComboBoxesByName();
    setObjectName(QStringLiteral("grpConventions"));
    setAccessibleName(tr("Lender's conventions"));
    createControls();
    connectControls();
    guardWheelInside(this);
}

void LenderConventionsPanel::createControls()
{
    // Created in tab order.
    m_hasStartDate = named(new QCheckBox(tr("Loan starts on"), this), "chkStartDate",
                           tr("Set the loan's start date"));
    m_hasStartDate->setToolTip(tr("The day the money is paid out; without a first payment date "
                                  "the first payment is one period later"));
    // Starts at today's date and disabled; it is enabled only while the check box is ticked.
    m_startDate =
        named(new QDateEdit(QDate::currentDate(), this), "dteStartDate", tr("Loan start date"));
    m_startDate->setDisplayFormat(calc::shortDateFormat());
    m_startDate->setCalendarPopup(true);
    acceptWholeDatesTyped(m_startDate);
    m_startDate->setEnabled(false);

    m_dayCount = named(new QComboBox(this), "cmbDayCount", tr("Day count"));
    for (DayCount count : dayCounts)
        m_dayCount->addItem(schedule::dayCountName(count));
    m_dayCount->setToolTip(tr("How much of a year each period is: Per period counts every "
                              "period as one payment's share of the year; the others count "
                              "the days between the dates"));

    m_compounding = named(new QSpinBox(this), "spnCompounding", tr("Compounding per year"));
    // 0 shows as "Each payment" rather than a count, and passOn reads it as 0 all the same.
    m_compounding->setRange(0, 366);
    m_compounding->setSpecialValueText(tr("Each payment"));
    m_compounding->setToolTip(tr("Times a year interest compounds (2 for Canadian mortgages); "
                                 "with the Per period day count"));

    m_paymentRounding = named(new QComboBox(this), "cmbPaymentRounding", tr("Payment rounding"));
    m_paymentRounding->addItem(tr("Nearest cent"));
    m_paymentRounding->addItem(tr("Up to the cent"));
    // This third item, index 2, is the one that enables the multiple field and makes passOn read
    // it.
    m_paymentRounding->addItem(tr("Up to a multiple of"));
    m_paymentRounding->setToolTip(tr("The last payment settles the balance and may be larger or "
                                     "smaller than the others"));
    m_multiple = named(new QLineEdit(this), "edtRoundingMultiple", tr("Rounding multiple"));
    m_multiple->setText(schedule::typedMoneyText(100, m_locale));
    // Enabled only while "Up to a multiple of" is chosen. Its text is kept when another rule is
    // picked, so switching back restores it.
    m_multiple->setEnabled(false);

    m_interestRounding = named(new QComboBox(this), "cmbInterestRounding", tr("Interest rounding"));
    for (InterestRounding rule : interestRules)
        m_interestRounding->addItem(schedule::interestRoundingName(rule));

    // The lists as wide in every language: a longer translation is cut
    // short in the box (the open list shows it whole), not the panel widened.
    for (QComboBox *list : {m_dayCount, m_paymentRounding, m_interestRounding}) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(14);
    }

    m_message =
        named(new QLabel(this), "lblConventionsMessage", tr("Lender's conventions message"));
    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_message->setFocusPolicy(Qt::NoFocus);

    // No mnemonics: the panel's letters are taken; Tab reaches every field.
    // Labels above their fields once the panel is too narrow for both.
    auto *form = new QFormLayout;
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    form->addRow(tr("Day count:"), m_dayCount);
    form->addRow(tr("Compounding a year:"), m_compounding);
    form->addRow(tr("Payment rounded:"), m_paymentRounding);
    form->addRow(tr("Multiple:"), m_multiple);
    form->addRow(tr("Interest rounded:"), m_interestRounding);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_hasStartDate, 0, Qt::AlignLeft);
    layout->addWidget(m_startDate, 0, Qt::AlignLeft);
    layout->addLayout(form);
    layout->addWidget(m_message);
}

void LenderConventionsPanel::connectControls()
{
    connect(m_hasStartDate, &QCheckBox::toggled, this, [this](bool on) {
        // Ticking or clearing the box always passes on, because it adds or removes the start date.
        m_startDate->setEnabled(on);
        passOn();
    });
    connect(m_startDate, &QDateEdit::dateChanged, this, [this] {
        // While the box is unticked the date is not part of the conventions, so changing it sends
        // nothing.
        if (m_hasStartDate->isChecked())
            passOn();
    });
    connect(m_dayCount, &QComboBox::currentIndexChanged, this, &LenderConventionsPanel::passOn);
    connect(m_compounding, &QSpinBox::valueChanged, this, &LenderConventionsPanel::passOn);
    connect(m_paymentRounding, &QComboBox::currentIndexChanged, this, [this](int rule) {
        // Index 2 is "Up to a multiple of".
        m_multiple->setEnabled(rule == 2);
        passOn();
    });
    connect(m_multiple, &QLineEdit::textChanged, this, &LenderConventionsPanel::passOn);
    connect(m_interestRounding, &QComboBox::currentIndexChanged, this,
            &LenderConventionsPanel::passOn);
}

void LenderConventionsPanel::setLoan(const schedule::LoanInputs &inputs)
{
    m_frequency = inputs.frequency;
    // Passes on again so the current fields are checked against the new frequency. A convention
    // that was valid before may now be left out, and one that was left out may now be taken.
    passOn();
}

void LenderConventionsPanel::setConventions(const LenderConventions &conventions)
{
    {
        // Each setter below fires its change signal. With m_showing true, passOn returns at once.
        // The rollback clears the flag when this block ends, before the single passOn after it.
        const QScopedValueRollback showing(m_showing, true);
        m_hasStartDate->setChecked(conventions.startDate.isValid());
        if (conventions.startDate.isValid())
            m_startDate->setDate(conventions.startDate);
        // The combo index is the value's position in dayCounts, which matches the order the items
        // were added in.
        m_dayCount->setCurrentIndex(
            int(std::find(std::begin(dayCounts), std::end(dayCounts), conventions.dayCount) -
                std::begin(dayCounts)));
        m_compounding->setValue(conventions.compoundingPerYear);
        // Here the enum's own value is used as the index, so PaymentRounding and the list's three
        // items must stay in the same order.
        m_paymentRounding->setCurrentIndex(static_cast<int>(conventions.paymentRounding));
        // The multiple field changes only for UpToMultiple; otherwise it keeps what it held.
        if (conventions.paymentRounding == schedule::PaymentRounding::UpToMultiple)
            m_multiple->setText(schedule::typedMoneyText(conventions.paymentMultiple, m_locale));
        m_interestRounding->setCurrentIndex(int(
            std::find(std::begin(interestRules), std::end(interestRules), conventions.interestRounding) -
            std::begin(interestRules)));
    }
    passOn();
}

void LenderConventionsPanel::passOn()
{
    if (m_showing)
        return;
    LenderConventions conventions;
    QStringList why;
    if (m_hasStartDate->isChecked())
        conventions.startDate = m_startDate->date();
    // std::max turns an index of -1 (no current item) into 0, the first entry, instead of reading
    // before the array.
    conventions.dayCount = dayCounts[std::max(0, m_dayCount->currentIndex())];
    conventions.compoundingPerYear = m_compounding->value();
    conventions.interestRounding = interestRules[std::max(0, m_interestRounding->currentIndex())];
    // Index 0, or any other index not handled below, leaves paymentRounding as a
    // default-constructed LenderConventions has it.
    switch (m_paymentRounding->currentIndex()) {
    case 1: conventions.paymentRounding = PaymentRounding::UpToCent; break;
    case 2: {
        const auto multiple = schedule::readMoneyText(m_multiple->text(), m_locale);
        // Text that cannot be read gets readMoneyText's own message, and a readable amount of 0 or
        // less gets this one. Either way the rounding stays as default-constructed.
        if (!multiple || *multiple <= 0) {
            why << (multiple ? tr("Type a multiple above 0.") : multiple.message());
        } else {
            conventions.paymentRounding = PaymentRounding::UpToMultiple;
            conventions.paymentMultiple = *multiple;
        }
        break;
    }
    default: break;
    }
    // An option the loan cannot take is left out and said.
    if (const QString problem = schedule::conventionsProblem(conventions, m_frequency);
        !problem.isEmpty()) {
        why << problem;
        // First try to keep the day count by dropping the compounding, which is kept only with Per
        // period. If the loan still cannot take the result, fall back to Per period with no
        // compounding.
        if (conventions.compoundingPerYear > 0 && conventions.dayCount != DayCount::PerPeriod)
            conventions.compoundingPerYear = 0;
        if (!schedule::conventionsProblem(conventions, m_frequency).isEmpty()) {
            conventions.dayCount = DayCount::PerPeriod;
            conventions.compoundingPerYear = 0;
        }
    }
    // The reasons are joined with spaces and closed by one sentence; with no reasons the message
    // is cleared.
    m_message->setText(why.isEmpty()
                           ? QString()
                           : why.join(u' ') + u' ' + tr("Left out until the entry is corrected."));
    // No signal when nothing changed, so a setLoan or an edit that gives the same result sends
    // nothing.
    if (conventions == m_conventions)
        return;
    m_conventions = conventions;
    emit conventionsChanged(m_conventions);
}

} // namespace norvale::whatif
