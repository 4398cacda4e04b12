/*
 * Holds the what-if controls shown beside a schedule and turns their edits into signals. The
 * per-payment extra and the one-off editor's rows are merged in passOnExtras, which emits
 * extrasChanged only when the merged extras differ from the last ones sent. The first-date
 * controls emit firstPaymentDateChanged. solve reads an affordable payment and shows solveFor's
 * answer, which useValueRequested can pass on. setLoan gives the one-off editor the loan's payment
 * count and solves again when an answer is shown.
 */
#include "calculator/whatif/WhatIfPanel.h"

#include "calculator/schedule/PaymentDates.h"
#include "calculator/whatif/OneOffExtrasEditor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace norvale::whatif {

using calc::LoanField;
using schedule::LoanInputs;

namespace {

bool sameInputs(const LoanInputs &a, const LoanInputs &b)
{
    // Only these four inputs are compared, so a change to anything else in the inputs does not
    // reach setLoan's updates.
    return a.amount == b.amount && a.frequency == b.frequency && a.count == b.count &&
           a.rate == b.rate;
}

} // namespace

WhatIfPanel::WhatIfPanel(QWidget *parent, calc::NumberLocale locale)
    : QWidget(parent), m_locale(std::move(locale))
{
    createControls();
    connectControls();
}

void WhatIfPanel::connectControls()
{
    connect(m_perPaymentEdit, &QLineEdit::textChanged, this, &WhatIfPanel::readPerPaymentExtra);
    connect(m_oneOffs, &OneOffExtrasEditor::changed, this, &WhatIfPanel::passOnExtras);
    // Unchecking sends an invalid QDate, because firstPaymentDate returns QDate() when the box is
    // off.
    connect(m_hasFirstDate, &QCheckBox::toggled, this, [this](bool on) {
        m_firstDate->setEnabled(on);
        showDateNote();
        passOnDate();
    });
    // Date changes made while the box is off are not sent.
    connect(m_firstDate, &QDateEdit::dateChanged, this, [this] {
        if (m_hasFirstDate->isChecked())
            passOnDate();
    });
    // textEdited fires only for the user's typing, so text set from code keeps the answer.
    connect(m_affordable, &QLineEdit::textEdited, this, &WhatIfPanel::clearAnswer);
    connect(m_affordable, &QLineEdit::returnPressed, this, &WhatIfPanel::solve);
    // idToggled fires for the button turned off as well as the one turned on; only the one turned
    // on clears the answer.
    connect(m_unknowns, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            clearAnswer();
    });
    connect(m_solve, &QPushButton::clicked, this, &WhatIfPanel::solve);
    connect(m_useValues, &QPushButton::clicked, this, [this] {
        if (m_answer.solved)
            emit useValueRequested(m_answer.field, m_answer.valueText);
    });
}

QDate WhatIfPanel::firstPaymentDate() const
{
    return m_hasFirstDate->isChecked() ? m_firstDate->date() : QDate();
}

void WhatIfPanel::setLoan(const LoanInputs &inputs)
{
    if (sameInputs(inputs, m_inputs))
        return;
    m_inputs = inputs;
    // The count goes to the editor before passOnExtras, so extrasWithinLoan filters with the new
    // loan's count.
    m_oneOffs->setPaymentCount(loanPaymentCount());
    passOnExtras();
    showDateNote();
    // A shown answer always belongs to the loan beside it.
    if (m_answerShown)
        solve();
}

qint64 WhatIfPanel::loanPaymentCount() const
{
    const auto loan = schedule::loanFromInputs(m_inputs);
    // An input that makes no valid loan counts as 0 payments, which leaves out every one-off
    // extra.
    return loan ? loan->count : 0;
}

void WhatIfPanel::readPerPaymentExtra()
{
    const auto amount = schedule::readExtraAmount(
        m_perPaymentEdit->text(), m_locale.decimalSeparator, m_locale.thousandsSeparator);
    // On a failure m_perPayment keeps its value and nothing is emitted.
    if (!amount) {
        // The schedule keeps the last amount accepted until this one is fixed.
        m_perPaymentMessage->setText(amount.message());
        return;
    }
    m_perPaymentMessage->clear();
    m_perPayment = *amount;
    passOnExtras();
}

void WhatIfPanel::passOnExtras()
{
    schedule::ExtraPayments extras;
    extras.perPayment = m_perPayment;
    extras.oneOffs = m_oneOffs->extrasWithinLoan();
    if (extras == m_extras)
        return;
    m_extras = extras;
    emit extrasChanged(m_extras);
}

void WhatIfPanel::showDateNote()
{
    m_dateNote->setText(m_hasFirstDate->isChecked()
                            ? schedule::PaymentDates::noCalendarReason(m_inputs.frequency)
                            : QString());
}

void WhatIfPanel::passOnDate()
{
    emit firstPaymentDateChanged(firstPaymentDate());
}

LoanField WhatIfPanel::chosenUnknown() const
{
    // The button ids in m_unknowns are cast directly to LoanField values.
    return static_cast<LoanField>(m_unknowns->checkedId());
}

void WhatIfPanel::solve()
{
    const auto payment = schedule::readMoneyText(m_affordable->text(), m_locale.decimalSeparator,
                                                 m_locale.thousandsSeparator);
    if (!payment) {
        // refused carries only the field and the text; showAnswer enables the Use button from its
        // solved flag.
        SolveAnswer refused;
        refused.field = chosenUnknown();
        refused.text = m_affordable->text().trimmed().isEmpty()
                           ? QStringLiteral("Type the payment you can afford.")
                           : payment.message();
        showAnswer(refused);
        return;
    }
    showAnswer(solveFor(chosenUnknown(), m_inputs, *payment, m_locale));
}

void WhatIfPanel::showAnswer(const SolveAnswer &answer)
{
    m_answer = answer;
    // m_answerShown is set for refusals too, so setLoan runs solve again for them as well.
    m_answerShown = true;
    m_answerLabel->setText(answer.text);
    m_useValues->setEnabled(answer.solved);
}

void WhatIfPanel::clearAnswer()
{
    m_answer = SolveAnswer{};
    m_answerShown = false;
    m_answerLabel->clear();
    m_useValues->setEnabled(false);
}

} // namespace norvale::whatif
