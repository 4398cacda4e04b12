/*
 * Builds the loan structure group and turns its fields into a LoanStructure value. The rate
 * changes editor and every field report to passOn. passOn rebuilds the structure from scratch and
 * leaves out any interest-only count, balloon or accelerated biweekly choice the loan cannot take,
 * explaining each in its own message line. It then emits structureChanged only when the result
 * differs from the last one sent. setLoan gives the payment count and whether the loan is monthly,
 * which those checks need. setStructure fills the fields under m_showingStructure and then passes
 * on once.
 */
#include "windows/whatif/LoanStructurePanel.h"

#include "loan/core/NumberText.h"
#include "windows/whatif/RateChangesEditor.h"
#include "platform/AccessibleComboBox.h"
#include "platform/WheelGuard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QVBoxLayout>

namespace norvale::whatif {

using schedule::LoanStructure;

namespace {

template <typename Widget>
Widget *named(Widget *widget, const char *name, const QString &accessibleName)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setAccessibleName(accessibleName);
    return widget;
}

// A message line beside a field: it wraps, can be selected with the mouse and is never given the
// focus.
QLabel *messageLabel(const char *name, const QString &accessibleName, QWidget *parent)
{
    auto *label = named(new QLabel(parent), name, accessibleName);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

// Labels go above their fields once the panel is too narrow for both.
QFormLayout *narrowingForm()
{
    auto *form = new QFormLayout;
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    return form;
}

// The values match the balloon list's items in the order they are added, so a combo index is a
// BalloonKind.
enum BalloonKind { NoBalloon, AmortizeOver, BalloonPayment };

} // namespace

LoanStructurePanel::LoanStructurePanel(calc::NumberLocale locale, QWidget *parent)
    : QGroupBox(tr("Loan structure"), parent), m_locale(std::move(locale))
{
    // Before the lists exist: an interface once made for a list is kept.
    announceComboBoxesByName();
    setObjectName(QStringLiteral("grpStructure"));
    setAccessibleName(tr("Loan structure"));
    createControls();
    connectControls();
    guardWheelInside(this);
}

void LoanStructurePanel::createControls()
{
    // Created in tab order.
    m_rateChanges = new RateChangesEditor(m_locale, this);

    m_interestOnly = named(new QSpinBox(this), "spnInterestOnly", tr("Interest-only payments"));
    m_interestOnly->setRange(0, static_cast<int>(schedule::maxPayments));
    m_interestOnly->setSpecialValueText(tr("None"));
    m_interestOnly->setToolTip(tr("The first payments pay the interest only; the rest repay "
                                  "the loan"));
    m_interestOnlyMessage =
        messageLabel("lblInterestOnlyMessage", tr("Interest-only payments message"), this);

    m_balloonKind = named(new QComboBox(this), "cmbBalloon", tr("Balloon"));
    m_balloonKind->addItem(tr("None"));
    m_balloonKind->addItem(tr("Over payments"));
    m_balloonKind->addItem(tr("Payment of"));
    m_balloonKind->setToolTip(tr("Over payments: the payment amortizes over more payments than "
                                 "the loan has; payment of: the payment typed. The last payment "
                                 "pays the rest"));
    // Its accessible name starts empty and is set a few lines later by nameBalloonValue.
    m_balloonValue = named(new QLineEdit(this), "edtBalloon", QString());
    m_balloonValue->setEnabled(false);
    m_balloonValueLabel = named(new QLabel(this), "lblBalloonValue", QString());
    m_balloonValueLabel->setBuddy(m_balloonValue);
    // Gives the label its first text. The list starts on None, so the field starts disabled.
    nameBalloonValue(NoBalloon);
    m_balloonMessage = messageLabel("lblBalloonMessage", tr("Balloon message"), this);

    m_extraEffect = named(new QComboBox(this), "cmbExtraEffect", tr("What extras do"));
    m_extraEffect->addItem(tr("Shorten the term"));
    m_extraEffect->addItem(tr("Lower the payment"));
    m_extraEffect->setToolTip(tr("Lower the payment: after each payment with an extra the "
                                 "payment is recomputed, so the loan still ends on time"));

    m_biweekly = named(new QCheckBox(tr("Accelerated biweekly"), this), "chkAcceleratedBiweekly",
                       tr("Accelerated biweekly payments"));
    m_biweekly->setToolTip(tr("Half the monthly payment every two weeks until repaid"));
    m_biweeklyNote = messageLabel("lblBiweeklyNote", tr("Accelerated biweekly note"), this);

    auto *form = narrowingForm();
    form->addRow(tr("Interest-only payments:"), m_interestOnly);
    form->addRow(m_interestOnlyMessage);
    form->addRow(tr("Balloon:"), m_balloonKind);
    form->addRow(m_balloonValueLabel, m_balloonValue);
    form->addRow(m_balloonMessage);
    form->addRow(tr("Extras:"), m_extraEffect);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_rateChanges);
    layout->addLayout(form);
    layout->addWidget(m_biweekly, 0, Qt::AlignLeft);
    layout->addWidget(m_biweeklyNote);
}

// The field holds a number of payments or an amount, as the list says: its
// label and its name for a screen reader say which.
void LoanStructurePanel::nameBalloonValue(int kind)
{
    // Only Payment of holds an amount; None and Over payments both show the count label.
    const bool amount = kind == BalloonPayment;
    m_balloonValueLabel->setText(amount ? tr("Regular payment:") : tr("Amortized over (payments):"));
    m_balloonValue->setAccessibleName(amount ? tr("Balloon: the regular payment")
                                             : tr("Balloon: payments to amortize over"));
}

void LoanStructurePanel::connectControls()
{
    connect(m_rateChanges, &RateChangesEditor::changed, this, &LoanStructurePanel::passOn);
    connect(m_interestOnly, &QSpinBox::valueChanged, this, &LoanStructurePanel::passOn);
    connect(m_balloonKind, &QComboBox::currentIndexChanged, this, [this](int kind) {
        m_balloonValue->setEnabled(kind != NoBalloon);
        nameBalloonValue(kind);
        passOn();
    });
    connect(m_balloonValue, &QLineEdit::textChanged, this, &LoanStructurePanel::passOn);
    connect(m_extraEffect, &QComboBox::currentIndexChanged, this, &LoanStructurePanel::passOn);
    connect(m_biweekly, &QCheckBox::toggled, this, &LoanStructurePanel::passOn);
}

void LoanStructurePanel::setLoan(const schedule::LoanInputs &inputs)
{
    const auto loan = schedule::loanFromInputs(inputs);
    // A loan the inputs cannot make counts as 0 payments. That turns off the interest-only limit
    // and lets any balloon count up to maxPayments through.
    m_count = loan ? loan->count : 0;
    m_monthly = inputs.frequency == calc::Frequency::Monthly;
    m_rateChanges->setPaymentCount(m_count);
    passOn();
}

void LoanStructurePanel::setScheduleEnd(qint64 lastPayment)
{
    // Only the rate changes editor uses the end; nothing is passed on here.
    m_rateChanges->setScheduleEnd(lastPayment);
}

void LoanStructurePanel::readBalloon(LoanStructure &structure)
{
    // Read as the current kind: text left over from the other kind, such as "480", is read as this
    // kind's value.
    const int kind = m_balloonKind->currentIndex();
    const QString text = m_balloonValue->text().trimmed();
    QString why;
    // An empty field means no balloon and no message, even when a kind is chosen.
    if (kind == AmortizeOver && !text.isEmpty()) {
        bool ok = false;
        const qint64 over = text.toLongLong(&ok);
        // The count must be above the loan's own. With 360 payments, 360 is refused and 480 is
        // taken; text that is not a whole number is refused too.
        if (!ok || over <= m_count || over > schedule::maxPayments)
            why = tr("Type a number of payments above the loan's %1 and at most %2.")
                      .arg(calc::wholeNumberText(m_count, m_locale),
                           calc::wholeNumberText(schedule::maxPayments, m_locale));
        else
            structure.balloonOver = over;
    } else if (kind == BalloonPayment && !text.isEmpty()) {
        const auto payment = schedule::readMoneyText(text, m_locale);
        // Text that cannot be read gets readMoneyText's message, and a readable amount of 0 or
        // less gets this one.
        if (!payment || *payment <= 0)
            why = payment ? tr("Type a payment above 0.") : payment.message();
        else
            structure.balloonPayment = *payment;
    }
    // Set on every pass, so a corrected entry clears the message.
    m_balloonMessage->setText(
        why.isEmpty() ? QString() : why + u' ' + tr("No balloon until the entry is corrected."));
}

void LoanStructurePanel::setStructure(const LoanStructure &structure)
{
    {
        const QScopedValueRollback showing(m_showingStructure, true);
        m_rateChanges->setRows(structure.rateChanges);
        m_interestOnly->setValue(static_cast<int>(structure.interestOnly));
        // A count wins: when both balloonOver and balloonPayment are above 0, the list shows Over
        // payments.
        const int kind = structure.balloonOver > 0       ? AmortizeOver
                         : structure.balloonPayment > 0 ? BalloonPayment
                                                         : NoBalloon;
        // The list's handler still runs here, enabling and naming the value field; only its passOn
        // is held back.
        m_balloonKind->setCurrentIndex(kind);
        m_balloonValue->setText(
            kind == AmortizeOver     ? QString::number(structure.balloonOver)
            : kind == BalloonPayment ? schedule::typedMoneyText(structure.balloonPayment, m_locale)
                                     : QString());
        // Index 1 is Lower the payment; any other effect shows as Shorten the term.
        m_extraEffect->setCurrentIndex(
            structure.extraEffect == schedule::ExtraEffect::LowerPayment ? 1 : 0);
        m_biweekly->setChecked(structure.acceleratedBiweekly);
    }
    passOn();
}

void LoanStructurePanel::passOn()
{
    if (m_showingStructure)
        return;
    // Built afresh each time, so a part that is left out keeps the value a default LoanStructure
    // has.
    LoanStructure structure;
    structure.rateChanges = m_rateChanges->rows();
    // Interest only while something is left to repay after it.
    const qint64 interestOnly = m_interestOnly->value();
    // With 360 payments, 359 interest-only payments are taken and 360 are refused. A count of 0
    // means there is no loan, and then any value is taken.
    if (m_count > 0 && interestOnly >= m_count) {
        m_interestOnlyMessage->setText(
            tr("Interest-only payments must be fewer than the loan's %1 payments; none until "
               "the entry is corrected.")
                .arg(calc::wholeNumberText(m_count, m_locale)));
    } else {
        m_interestOnlyMessage->clear();
        structure.interestOnly = interestOnly;
    }
    readBalloon(structure);
    // Any other index leaves the default effect.
    if (m_extraEffect->currentIndex() == 1)
        structure.extraEffect = schedule::ExtraEffect::LowerPayment;
    // Accelerated biweekly payments start from a monthly loan and go with
    // extras only; the note says what stops them.
    QString note;
    // The box can stay ticked while acceleratedBiweekly stays false; the note then says why. The
    // note is cleared when the box is unticked or the structure fits.
    if (m_biweekly->isChecked()) {
        if (!m_monthly)
            note = tr("Accelerated biweekly payments start from a monthly loan: choose Monthly "
                      "in the main window.");
        else if (!structure.rateChanges.isEmpty() || structure.interestOnly > 0 ||
                 structure.hasBalloon() ||
                 structure.extraEffect != schedule::ExtraEffect::ShortenTerm)
            note = tr("Accelerated biweekly payments go with extras only: clear the rate changes, "
                      "interest-only payments, balloon and \"Lower the payment\" to use them.");
        else
            structure.acceleratedBiweekly = true;
    }
    m_biweeklyNote->setText(note);
    // No signal when the rebuilt structure equals the last one sent, as when a setLoan changes
    // nothing that matters.
    if (structure == m_structure)
        return;
    m_structure = structure;
    emit structureChanged(m_structure);
}

} // namespace norvale::whatif
