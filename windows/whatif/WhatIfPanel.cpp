/*
 * Turns the panel's fields into values for the main window and keeps them consistent with the loan
 * it follows. Typed extras are read into member amounts, checked against the loan's payment count,
 * and combined by passOnExtras, which emits extrasChanged only when the result differs from the
 * last one sent. setLoan is the entry from the main window: it updates the child editors, passes
 * the extras on again, and then either re-solves a shown answer or describes one just used.
 * m_showingExtras mutes passOnExtras while setExtras fills the fields. m_answerUsed is true only
 * during the useValueRequested emit, so a loan handed back during that emit is described rather
 * than solved again.
 */
#include "windows/whatif/WhatIfPanel.h"

#include "loan/core/NumberText.h"
#include "loan/schedule/PaymentDates.h"
#include "loan/whatif/LocaleMoney.h"
#include "platform/WheelGuard.h"
#include "windows/whatif/LenderConventionsPanel.h"
#include "windows/whatif/LoanStructurePanel.h"
#include "windows/whatif/OneOffExtrasEditor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>

namespace norvale::whatif {

using calc::LoanField;
using schedule::LoanInputs;

namespace {

// What "Use these values" put in the main window, in words.
QString usedValueText(const SolveAnswer &answer, const calc::NumberLocale &locale)
{
    QString value;
    switch (answer.field) {
    case LoanField::Count:
        // toLongLong gives 0 for text that is not a whole number.
        value = WhatIfPanel::tr("%1 payments")
                    .arg(calc::wholeNumberText(answer.valueText.toLongLong(), locale));
        break;
    case LoanField::Rate:
        value = WhatIfPanel::tr("an annual rate of %1%")
                    .arg(QString(answer.valueText).replace(u'.', locale.decimalSeparator));
        break;
    case LoanField::Amount: {
        const auto cents = schedule::readMoneyText(answer.valueText);
        value = WhatIfPanel::tr("an amount of %1")
                    .arg(cents ? localeMoney(locale)(*cents) : answer.valueText);
        break;
    }
    }
    return WhatIfPanel::tr("Put in the main window: %1.").arg(value);
}

} // namespace

WhatIfPanel::WhatIfPanel(QWidget *parent, calc::NumberLocale locale)
    : QWidget(parent), m_locale(std::move(locale))
{
    createControls();
    keepFieldsReadable();
    connectControls();
    guardWheelInside(this);
}

// A field is never squeezed below what an amount needs ("1500" showed as
// ".500" once): when the panel is narrow, the form puts the label above it.
void WhatIfPanel::keepFieldsReadable()
{
    // Eight pixels of room past the text itself.
    const int width = fontMetrics().horizontalAdvance(QStringLiteral("100,000.00")) + 8;
    for (QLineEdit *field : {m_perPaymentEdit, m_recurringEdit, m_affordable})
        field->setMinimumWidth(width);
    // A long label in another language wraps rather than widening the panel.
    for (QFormLayout *form : findChildren<QFormLayout *>())
        for (int row = 0; row < form->rowCount(); ++row)
            if (QLayoutItem *item = form->itemAt(row, QFormLayout::LabelRole))
                if (auto *label = qobject_cast<QLabel *>(item->widget()))
                    label->setWordWrap(true);
}

void WhatIfPanel::connectControls()
{
    connect(m_perPaymentEdit, &QLineEdit::textChanged, this, &WhatIfPanel::readPerPaymentExtra);
    connect(m_recurringEdit, &QLineEdit::textChanged, this, &WhatIfPanel::readRecurringExtra);
    // The spin boxes are read inside checkRecurringExtra, so a change only needs the extras passed
    // on again.
    connect(m_recurringEvery, &QSpinBox::valueChanged, this, &WhatIfPanel::passOnExtras);
    connect(m_recurringFrom, &QSpinBox::valueChanged, this, &WhatIfPanel::passOnExtras);
    connect(m_oneOffs, &OneOffExtrasEditor::changed, this, &WhatIfPanel::passOnExtras);
    connect(m_hasFirstDate, &QCheckBox::toggled, this, [this](bool on) {
        m_firstDate->setEnabled(on);
        showDateNote();
        passOnDate();
    });
    // With the box unchecked, firstPaymentDate is invalid whatever the date, so there is nothing
    // to pass on.
    connect(m_firstDate, &QDateEdit::dateChanged, this, [this] {
        if (m_hasFirstDate->isChecked())
            passOnDate();
    });
    // textEdited fires only for the user's typing, so text set from code leaves the answer in
    // place.
    connect(m_affordable, &QLineEdit::textEdited, this, &WhatIfPanel::clearAnswer);
    connect(m_affordable, &QLineEdit::returnPressed, this, &WhatIfPanel::solve);
    // idToggled fires for the button turned off and for the one turned on; only the second clears,
    // so each change clears once.
    connect(m_unknowns, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            clearAnswer();
    });
    connect(m_solve, &QPushButton::clicked, this, &WhatIfPanel::solve);
    connect(m_useValues, &QPushButton::clicked, this, &WhatIfPanel::useAnswer);
    connect(m_conventionsPanel, &LenderConventionsPanel::conventionsChanged, this,
            [this](const schedule::LenderConventions &conventions) {
                // The conventions' start date bounds the dated extras, so the range is updated
                // before the extras are passed on again.
                showExtraDates();
                emit conventionsChanged(conventions);
                passOnExtras();
            });
    connect(m_structurePanel, &LoanStructurePanel::structureChanged, this,
            [this](const schedule::LoanStructure &structure) {
                // A shown answer says again whether it ignores a structure.
                if (m_answerShown && !m_answerUsed)
                    solve();
                emit structureChanged(structure);
            });
}

QDate WhatIfPanel::firstPaymentDate() const
{
    return m_hasFirstDate->isChecked() ? m_firstDate->date() : QDate();
}

void WhatIfPanel::followLoan(calc::LoanModel *model)
{
    connect(model, &calc::LoanModel::changed, this, &WhatIfPanel::setLoan);
    connect(this, &WhatIfPanel::useValueRequested, model, &calc::LoanModel::requestValue);
    if (model->inputs())
        setLoan(*model->inputs());
}

void WhatIfPanel::setLoan(const LoanInputs &inputs)
{
    // An unchanged loan neither re-solves the answer nor passes the extras on again.
    if (inputs == m_inputs)
        return;
    // "Once a year" follows the frequency until another interval is chosen.
    if (m_recurringEvery->value() == schedule::paymentsPerYear(m_inputs.frequency)) {
        const QSignalBlocker blocker(m_recurringEvery);
        m_recurringEvery->setValue(schedule::paymentsPerYear(inputs.frequency));
    }
    m_inputs = inputs;
    // The count comes from m_inputs, so the new loan must already be stored.
    m_oneOffs->setPaymentCount(loanPaymentCount());
    m_structurePanel->setLoan(inputs);
    m_conventionsPanel->setLoan(inputs);
    showExtraDates();
    // After showExtraDates, so the dated extras are filtered against the new loan's dates.
    passOnExtras();
    showDateNote();
    if (m_answerUsed)
        showUsedAnswer();
    // A shown answer always belongs to the loan beside it.
    else if (m_answerShown)
        solve();
}

void WhatIfPanel::setScheduleEnd(qint64 lastPayment)
{
    m_oneOffs->setScheduleEnd(lastPayment);
    m_structurePanel->setScheduleEnd(lastPayment);
}

qint64 WhatIfPanel::loanPaymentCount() const
{
    const auto loan = schedule::loanFromInputs(m_inputs);
    // 0 when the inputs do not make a loan.
    return loan ? loan->count : 0;
}

void WhatIfPanel::readPerPaymentExtra()
{
    const auto amount = schedule::readExtraAmount(m_perPaymentEdit->text(), m_locale);
    if (amount) {
        m_perPaymentMessage->clear();
        m_perPayment = *amount;
    } else {
        // No extra until the entry is corrected: the last amount accepted may
        // be only the start of what is being typed (the "1" of "1e308").
        m_perPaymentMessage->setText(
            amount.message() + u' ' +
            tr("No extra is paid with each payment until the entry is corrected."));
        m_perPayment = 0;
    }
    passOnExtras();
}

void WhatIfPanel::readRecurringExtra()
{
    const auto amount = schedule::readExtraAmount(m_recurringEdit->text(), m_locale);
    // As with the extra per payment, a refused entry pays nothing.
    m_recurringAmount = amount ? *amount : 0;
    // Empty when the amount is accepted; checkRecurringExtra treats a non-empty refusal as the
    // reason to pay nothing.
    m_recurringRefusal = amount ? QString() : amount.message();
    passOnExtras();
}

schedule::RecurringExtra WhatIfPanel::checkRecurringExtra()
{
    const qint64 from = m_recurringFrom->value();
    const qint64 count = loanPaymentCount();
    QString why = m_recurringRefusal;
    // The range message needs a positive amount and a known loan. For example, from 400 on a loan
    // of 360 payments gives "There is no payment number 400; the loan has payments 1 to 360."
    if (why.isEmpty() && m_recurringAmount > 0 && count > 0 && from > count)
        why =
            tr("There is no payment number %1; the loan has payments 1 to %2.")
                .arg(calc::wholeNumberText(from, m_locale), calc::wholeNumberText(count, m_locale));
    if (!why.isEmpty()) {
        m_recurringMessage->setText(why + u' ' +
                                    tr("No recurring extra is paid until the entry is corrected."));
        return {};
    }
    m_recurringMessage->clear();
    // With no loan the count is 0 and every from (at least 1) exceeds it, so nothing is passed on
    // and no message is shown.
    if (m_recurringAmount == 0 || from > count)
        return {};
    return {m_recurringAmount, m_recurringEvery->value(), from};
}

void WhatIfPanel::setExtras(const schedule::ExtraPayments &extras)
{
    {
        // The fields' signals still update m_perPayment and the recurring amount, but passOnExtras
        // returns at once until this scope ends and the rollback restores the flag.
        const QScopedValueRollback showing(m_showingExtras, true);
        const auto text = [this](schedule::Cents cents) {
            // An amount of zero shows as an empty field.
            return cents == 0 ? QString() : schedule::typedMoneyText(cents, m_locale);
        };
        m_perPaymentEdit->setText(text(extras.perPayment));
        m_recurringEdit->setText(text(extras.recurring.amount));
        // Without a recurring amount the spin boxes keep their values.
        if (extras.recurring.amount != 0) {
            m_recurringEvery->setValue(static_cast<int>(extras.recurring.every));
            m_recurringFrom->setValue(static_cast<int>(extras.recurring.from));
        }
        m_oneOffs->setRows(extras.oneOffs);
    }
    passOnExtras();
}

void WhatIfPanel::setFirstPaymentDate(QDate date)
{
    {
        // The blockers stop the connected lambdas, so the date is passed on once below rather than
        // once per change.
        const QSignalBlocker checkBox(m_hasFirstDate);
        const QSignalBlocker dateEdit(m_firstDate);
        m_hasFirstDate->setChecked(date.isValid());
        m_firstDate->setEnabled(date.isValid());
        if (date.isValid())
            m_firstDate->setDate(date);
    }
    showDateNote();
    passOnDate();
}

void WhatIfPanel::passOnExtras()
{
    if (m_showingExtras)
        return;
    schedule::ExtraPayments extras;
    extras.perPayment = m_perPayment;
    extras.recurring = checkRecurringExtra();
    // The one-off editor keeps only the extras that fall within the loan.
    extras.oneOffs = m_oneOffs->extrasWithinLoan();
    extras.dated = m_oneOffs->datedWithinLoan();
    // An unchanged set is not emitted again.
    if (extras == m_extras)
        return;
    m_extras = extras;
    emit extrasChanged(m_extras);
}

void WhatIfPanel::showDateNote()
{
    // The note explains why a date cannot be set for this frequency; it is cleared while no date
    // is chosen.
    m_dateNote->setText(m_hasFirstDate->isChecked()
                            ? schedule::PaymentDates::noCalendarReason(m_inputs.frequency)
                            : QString());
}

void WhatIfPanel::passOnDate()
{
    showExtraDates();
    // The dates first: dated extras that now fall inside the loan need them.
    emit firstPaymentDateChanged(firstPaymentDate());
    passOnExtras();
}

void WhatIfPanel::showExtraDates()
{
    const auto dates = schedule::resolvedDates(m_conventionsPanel->conventions().startDate,
                                               firstPaymentDate(), m_inputs.frequency);
    // Without resolved dates, the editor gets an empty range.
    if (!dates || !dates->hasDates()) {
        m_oneOffs->setLoanDates({}, {});
        return;
    }
    const schedule::PaymentDates due(dates->firstPayment, m_inputs.frequency);
    // max keeps a loan of 0 payments at payment 1's date.
    m_oneOffs->setLoanDates(dates->start, due.dateOf(std::max<qint64>(1, loanPaymentCount())));
}

LoanField WhatIfPanel::chosenUnknown() const
{
    // The button ids are the LoanField values given when the radio buttons were added.
    return static_cast<LoanField>(m_unknowns->checkedId());
}

void WhatIfPanel::solve()
{
    const auto payment = schedule::readMoneyText(m_affordable->text(), m_locale);
    if (!payment) {
        SolveAnswer refused;
        refused.field = chosenUnknown();
        // An empty field gets a prompt; other refused text gets the reader's own message.
        refused.text = m_affordable->text().trimmed().isEmpty()
                           ? tr("Type the payment you can afford.")
                           : payment.message();
        showAnswer(refused);
        return;
    }
    SolveAnswer answer = solveFor(chosenUnknown(), m_inputs, *payment, m_locale);
    // The notes are added only to solved answers; a refusal is shown as it is.
    if (answer.solved && !m_extras.isEmpty())
        answer.text += u' ' + tr("The answer is for the loan without the extra payments.");
    if (answer.solved && !m_structurePanel->structure().isPlain())
        answer.text += u' ' + tr("It solves the plain loan: the loan structure is not part of it.");
    showAnswer(answer);
}

void WhatIfPanel::showAnswer(const SolveAnswer &answer)
{
    m_answer = answer;
    m_answerShown = true;
    // A new answer has not been used yet.
    m_answerUsed = false;
    m_answerLabel->setText(answer.text);
    m_useValues->setEnabled(answer.solved);
    bringIntoView(m_answerLabel);
}

void WhatIfPanel::clearAnswer()
{
    m_answer = SolveAnswer{};
    m_answerShown = false;
    m_answerUsed = false;
    // The room an answer took stays, so the controls around it do not move
    // under the pointer.
    m_answerLabel->setMinimumHeight(
        std::max(m_answerLabel->minimumHeight(), m_answerLabel->height()));
    m_answerLabel->clear();
    m_useValues->setEnabled(false);
}

void WhatIfPanel::useAnswer()
{
    // Both the answer and the button must still allow use; a disabled button means this answer was
    // already used.
    if (!m_answer.solved || !m_useValues->isEnabled())
        return;
    m_useValues->setEnabled(false);
    // The label is set before the emit, so showUsedAnswer, called during it, can replace this
    // text.
    m_answerLabel->setText(usedValueText(m_answer, m_locale));
    // The main window's pass hands the new loan back before the emit returns.
    m_answerUsed = true;
    emit useValueRequested(m_answer.field, m_answer.value);
    // Once the emit returns, the answer still counts as shown, so a later loan change solves it
    // again.
    m_answerUsed = false;
}

void WhatIfPanel::showUsedAnswer()
{
    QString text = usedValueText(m_answer, m_locale);
    // The main window's payment for the value used, which a whole count or a
    // rate of three decimals makes differ a little from the one typed here.
    if (const auto loan = schedule::loanFromInputs(m_inputs)) {
        // No payment figure is added when the loan gives no regular payment.
        if (const auto payment = schedule::regularPayment(*loan))
            text += u' ' + tr("The payment is now %1.").arg(localeMoney(m_locale)(*payment));
    }
    m_answerLabel->setText(text);
    bringIntoView(m_answerLabel);
}

void WhatIfPanel::bringIntoView(QWidget *widget)
{
    // Once the layout has given the answer its place: the panel's layout, then
    // the scroll area's, each answering the other's request.
    QTimer::singleShot(0, widget, [widget] {
        for (int round = 0; round < 3; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
            if (auto *scroller = qobject_cast<QScrollArea *>(parent)) {
                // Only the nearest scroll area scrolls, with an 8-pixel margin above and below;
                // with none, nothing moves.
                scroller->ensureWidgetVisible(widget, 0, 8);
                return;
            }
        }
    });
}

} // namespace norvale::whatif
