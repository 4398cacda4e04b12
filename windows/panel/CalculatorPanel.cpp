#include "windows/panel/CalculatorPanel.h"

#include "loan/core/CalcErrors.h"
#include "loan/core/LoanMath.h"
#include "loan/core/NumberText.h"
#include "loan/core/PassFigures.h"
#include "windows/panel/AmountEdit.h"
#include "windows/panel/FixedDecimalEdit.h"
#include "windows/panel/FrequencyList.h"
#include "platform/Application.h"
#include "platform/Desktop.h"
#include "platform/WheelGuard.h"

#include <QLabel>

#include <cmath>

namespace norvale {

QString CalculatorPanel::mathErrorCaption()
{
    return tr("Information");
}

QString CalculatorPanel::mathErrorText()
{
    return tr("Valid results cannot be calculated using\n\rthe variables you have entered."
              "\n\r\n\rPlease try again with reasonable values.");
}

CalculatorPanel::CalculatorPanel(QWidget *parent, calc::NumberLocale locale)
    : QFrame(parent), m_locale(std::move(locale))
{
    setUpPanel();
    createLabels();
    createFields();
    chainTabOrder();
    // The wheel over the frequency list while another field is being typed
    // in would change the loan without the user looking at it.
    guardWheelInside(this);
    connectPasses();
    m_loanModel = new calc::LoanModel(this);
    connect(m_loanModel, &calc::LoanModel::valueRequested, this,
            [this](calc::LoanField field, double value) { applyValue(field, value); });
}

void CalculatorPanel::connectPasses()
{
    // Each handler only starts the pass. A failure is answered at the next
    // turn of the event loop, once the focus change that started the pass
    // is complete, so the message box does not come up in its middle.
    const auto pass = [this](QObject *sender) {
        return [this, sender] {
            try {
                calculate(sender);
            } catch (...) {
                const std::exception_ptr error = std::current_exception();
                QMetaObject::invokeMethod(
                    this, [this, error] { handlePassFailure(error); }, Qt::QueuedConnection);
            }
        };
    };
    for (AmountEdit *field : {m_edtLoan, m_edtPayment}) {
        connect(field, &AmountEdit::exited, this, pass(field));
        // An amount the field cannot write is a math error like the pass's.
        connect(field, &AmountEdit::failed, this, [this](std::exception_ptr error) {
            QMetaObject::invokeMethod(
                this, [this, error] { handlePassFailure(error); }, Qt::QueuedConnection);
        });
    }
    for (FixedDecimalEdit *field : {m_edtTerm, m_edtInterest})
        connect(field, &FixedDecimalEdit::exited, this, pass(field));
    connect(m_cbFrequency, &FrequencyList::changed, this, pass(m_cbFrequency));
    connect(m_cbFrequency, &FrequencyList::exited, this, pass(m_cbFrequency));
}

void CalculatorPanel::calculate(QObject *sender)
{
    emit passStarted();
    if (sender == m_cbFrequency && !calc::frequencyFromText(frequencyText()))
        setFrequencyTextFromCode(calc::defaults::frequencyText.toString());
    setFrequencyFromText();
    const long double years =
        static_cast<long double>(m_edtTerm->value()) / calc::termLabelDivisor(m_frequency);
    showTermLabel(calc::termLabelText(years, m_locale));
    showResults();
}

void CalculatorPanel::showResults()
{
    // Recorded first: a pass that fails later still keeps these inputs.
    m_lastLoan = static_cast<double>(m_edtLoan->value());
    m_lastInterest = m_edtInterest->value();
    m_lastTerm = m_edtTerm->value();
    m_lastPayment = static_cast<double>(m_edtPayment->value());

    const calc::Frequency frequency = m_frequency;
    const double amount = static_cast<double>(m_edtLoan->value());
    // Through the 15-digit text: a term is first brought to 15 digits, and a
    // fraction or a term beyond 32 bits fails as no integer.
    const int count = calc::parseInteger(calc::generalFloatText(m_edtTerm->value(), m_locale));
    const double rate = m_edtInterest->value();

    const calc::LoanInputs inputs{amount, frequency, count, rate};
    const calc::PassFigures figures = calc::passFigures(inputs);
    m_edtPayment->setValue(figures.payment);
    m_edtTotalPaid->setValue(figures.totalPaid);
    m_edtInterestPaid->setValue(figures.totalInterest);
    m_loanModel->publish(inputs);
}

bool CalculatorPanel::applyValue(calc::LoanField field, double value)
{
    if (!std::isfinite(value))
        return false;
    try {
        QObject *exited = nullptr;
        switch (field) {
        case calc::LoanField::Amount:
            exited = m_edtLoan;
            m_edtLoan->setValue(value);
            break;
        case calc::LoanField::Count:
            exited = m_edtTerm;
            m_edtTerm->setValue(value);
            break;
        case calc::LoanField::Rate:
            exited = m_edtInterest;
            m_edtInterest->setValue(value);
            break;
        }
        calculate(exited);
    } catch (...) {
        handlePassFailure(std::current_exception());
    }
    return true;
}

void CalculatorPanel::showLoan(const calc::LoanInputs &inputs)
{
    try {
        m_edtLoan->setValue(inputs.amount);
        m_edtTerm->setValue(inputs.count);
        m_edtInterest->setValue(inputs.rate);
        setFrequencyTextFromCode(calc::frequencyText(inputs.frequency));
        // As if the list had been left: its text sets the frequency.
        calculate(m_cbFrequency);
    } catch (...) {
        handlePassFailure(std::current_exception());
    }
}

void CalculatorPanel::setDefaultInputs()
{
    m_edtLoan->setValue(calc::defaults::loan);
    m_edtInterest->setValue(calc::defaults::interest);
    m_edtTerm->setValue(calc::defaults::term);
    setFrequencyTextFromCode(calc::defaults::frequencyText.toString());
    m_frequency = calc::defaults::frequency;
}

void CalculatorPanel::reset(QObject *sender)
{
    setDefaultInputs();
    m_edtLoan->setFocus(Qt::OtherFocusReason);
    calculate(sender);
}

void CalculatorPanel::recoverFromMathError()
{
    showMessage(mathErrorText(), mathErrorCaption(), MessageIcon::Information);
    setDefaultInputs();
    // Before the window is first shown there is nowhere to put the focus.
    if (window()->isVisible())
        m_edtLoan->setFocus(Qt::OtherFocusReason);
}

void CalculatorPanel::handlePassFailure(std::exception_ptr error)
{
    if (isMathError(error))
        recoverFromMathError();
    else
        emit passFailedUnexpectedly(errorMessage(error));
}

bool CalculatorPanel::isMathError(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const calc::MathError &) {
        return true;
    } catch (...) {
        return false;
    }
}

void CalculatorPanel::setFrequencyTextFromCode(const QString &text)
{
    m_cbFrequency->setTextFromCode(text);
}

QString CalculatorPanel::frequencyText() const
{
    return m_cbFrequency->storedText();
}

void CalculatorPanel::setFrequencyFromText()
{
    if (const std::optional<calc::Frequency> frequency = calc::frequencyFromText(frequencyText()))
        m_frequency = *frequency;
}

void CalculatorPanel::showTermLabel(const QString &text)
{
    m_lblTerm->setText(text);
    m_lblTerm->adjustSize();
}

} // namespace norvale
