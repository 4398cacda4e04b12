// What starts a calculation pass on the panel (the frequency list, leaving a
// field), the reset and the recovery after a math error.
#include "loan/core/CalcErrors.h"
#include "windows/panel/AmountEdit.h"
#include "windows/panel/FixedDecimalEdit.h"
#include "windows/panel/FrequencyList.h"
#include "tests/windows/panel/PanelTestWindow.h"
#include "tests/support/TestMain.h"
#include "tests/support/Wheel.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>

using namespace norvale;
using calc::Frequency;
using calc::LoanField;
using calc::NumberLocale;

// Registers NumberLocale with Qt's meta-type system so that QTest::addColumn<NumberLocale> and
// QFETCH can carry it in the applyingAValue_data rows.
Q_DECLARE_METATYPE(NumberLocale)

class TestCalculatorEvents : public test::PanelTestCase {
    Q_OBJECT
private slots:
    // QTest calls this before every test function. If openPanelWindow fails, the QVERIFY fails
    // init and QTest skips that test function.
    void init();
    // QTest calls this after every test function, so each test starts over with a newly opened
    // panel window on the defaults.
    void cleanup();

    // Each slot ending in _data below feeds the slot of the same name without the suffix, which
    // runs once per row.
    void listTextCheckedOnlyWhenTheListStartsThePass();
    void codeTextStartsNoPass();
    void unmatchedRestoredTextLeavesTheIndex();
    void typingIntoTheList();
    void pastingAWholeText_data();
    void pastingAWholeText();
    void pickingAnItem();
    void aFailingPassLeavesTheListUsable();
    void wheelOverTheListWithoutTheFocusChangesNothing();
    void leavingAControl_data();
    void leavingAControl();
    void typedAmountTakenByThePass();
    void applyingAValue_data();
    void applyingAValue();
    void applyingAValueThatIsNoNumber_data();
    void applyingAValueThatIsNoNumber();
    void applyingAValueWhosePassFails();
    void loanModelHoldsTheLastPassThatSucceeded();

    void resetRunsAPassEvenOnDefaults();
    void rateTextThatIsNoNumberResetsNothing();
    void mathErrorRecoveryAfterAnExit();
    void recoveryBeforeTheWindowIsShown();
    void isMathError();
};

// The wheel passing over the list while the user types elsewhere used to
// turn a monthly loan into a biannual one; only a list with the focus takes it.
void TestCalculatorEvents::wheelOverTheListWithoutTheFocusChangesNothing()
{
    // The spy counts passStarted, so the first half proves that no pass ran at all, not only that
    // the text stayed.
    QSignalSpy passes(m_panel, &CalculatorPanel::passStarted);
    // The term edit takes the focus so that the list has none when the wheel turns over it.
    m_panel->edtTerm()->setFocus(Qt::TabFocusReason);
    const QString before = m_panel->frequencyText();
    // Two wheel steps over the unfocused list must leave its text, the focus and the pass count
    // untouched.
    test::turnWheel(m_panel->cbFrequency(), -2);
    QCOMPARE(m_panel->frequencyText(), before);
    QVERIFY(m_panel->edtTerm()->hasFocus());
    QCOMPARE(passes.count(), 0);

    // With the focus on the list, one step is enough to change the text. Only "at least one pass"
    // is required, not an exact count.
    m_panel->cbFrequency()->setFocus(Qt::TabFocusReason);
    test::turnWheel(m_panel->cbFrequency(), -1);
    QVERIFY(m_panel->frequencyText() != before);
    QVERIFY(passes.count() > 0);
}

void TestCalculatorEvents::init()
{
    // The fixture fields used below (m_panel, m_elsewhere, m_desktop, m_window) are available once
    // this succeeds.
    QVERIFY(openPanelWindow());
}

void TestCalculatorEvents::cleanup()
{
    // Runs even after a failed test, so a window is never left open for the next one.
    closePanelWindow();
}

// --- The frequency list and the events that start a pass -------------------

void TestCalculatorEvents::listTextCheckedOnlyWhenTheListStartsThePass()
{
    // Set from code, a text that matches a row moves the index at once and runs no pass, as
    // codeTextStartsNoPass also shows. The pass started here by the panel therefore runs weekly.
    m_panel->setFrequencyTextFromCode(QStringLiteral("Weekly 52"));
    m_panel->calculate(m_panel);
    QCOMPARE(m_panel->frequency(), Frequency::Weekly);

    // Not started by the list: the text stays and so does the index.
    m_panel->setFrequencyTextFromCode(QStringLiteral("D"));
    m_panel->calculate(m_panel);
    QCOMPARE(m_panel->frequencyText(), QStringLiteral("D"));
    QCOMPARE(m_panel->frequency(), Frequency::Weekly);
    // $370.58 is the weekly payment over the default amount, rate and count. The pass with "D" in
    // the list still ran on the unchanged Weekly index.
    QCOMPARE(shown(m_panel->edtPayment()), QStringLiteral("$370.58"));

    // Started by the list: an unknown text becomes "Monthly 12" in the pass.
    m_panel->calculate(m_panel->cbFrequency());
    QCOMPARE(m_panel->frequencyText(), QStringLiteral("Monthly 12"));
    QCOMPARE(m_panel->frequency(), Frequency::Monthly);
    QCOMPARE(shown(m_panel->edtPayment()), QStringLiteral("$786.70"));
}

void TestCalculatorEvents::codeTextStartsNoPass()
{
    // A payment of 1 is a marker: any pass would replace it with a computed payment.
    m_panel->edtPayment()->setValue(1);
    m_panel->setFrequencyTextFromCode(QStringLiteral("Weekly 52"));
    // "Constant" is accepted though not listed. The "x" after it matches nothing and leaves the
    // index at Constant.
    m_panel->setFrequencyTextFromCode(QStringLiteral("Constant"));
    m_panel->setFrequencyTextFromCode(QStringLiteral("x"));
    QCOMPARE(shown(m_panel->edtPayment()), QStringLiteral("$1.00"));
    QCOMPARE(m_panel->frequency(), Frequency::Constant);
    // lastLoan is still 0.0, the value before any pass, which is a second proof that none ran.
    QCOMPARE(m_panel->lastLoan(), 0.0);
}

void TestCalculatorEvents::unmatchedRestoredTextLeavesTheIndex()
{
    // A panel with no parent window, so no focus or window events can start a pass on it.
    CalculatorPanel fresh(nullptr, NumberLocale::unitedStates());
    fresh.setFrequencyTextFromCode(QStringLiteral("Fortnightly 26"));
    // setFrequencyFromText maps the text to the index without a pass. An unmatched text is kept as
    // typed and the index stays where it was, here at Constant. This differs from a pass started
    // by the list, which falls back to "Monthly 12".
    fresh.setFrequencyFromText();
    QCOMPARE(fresh.frequency(), Frequency::Constant);
    QCOMPARE(fresh.frequencyText(), QStringLiteral("Fortnightly 26"));
    fresh.setFrequencyTextFromCode(QStringLiteral("Quarterly 4"));
    fresh.setFrequencyFromText();
    QCOMPARE(fresh.frequency(), Frequency::Quarterly);
}

void TestCalculatorEvents::typingIntoTheList()
{
    // The handler records exceptions that reach the last resort. It must still be empty at the
    // end.
    test::RecordingExceptionHandler handler;
    m_panel->setFrequencyTextFromCode(QStringLiteral("Weekly 52"));
    m_panel->edtPayment()->setValue(1);
    m_panel->cbFrequency()->setFocus(Qt::TabFocusReason);
    // "W" is typed with the selection or caret as the focus left them. The check below shows that
    // the pass replaced the whole text.
    QTest::keyClick(m_panel->cbFrequency(), Qt::Key_W);
    // The first keystroke runs a pass, which finds "w" in no row.
    QCOMPARE(m_panel->frequencyText(), QStringLiteral("Monthly 12"));
    QCOMPARE(m_panel->frequency(), Frequency::Monthly);
    QCOMPARE(shown(m_panel->edtPayment()), QStringLiteral("$786.70"));
    // The later keystrokes leave the text at "Monthly 12", and nothing reaches the last resort.
    QTest::keyClicks(m_panel->cbFrequency(), QStringLiteral("eekly"));
    QCOMPARE(m_panel->frequencyText(), QStringLiteral("Monthly 12"));
    QVERIFY(handler.errors.isEmpty());
}

void TestCalculatorEvents::pastingAWholeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Frequency>("frequency");
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QString>("term");

    // 6.92 years is 360 payments at 52 a year: 360 / 52 = 6.923.
    QTest::newRow("a listed text") << "Weekly 52" << Frequency::Weekly << "$370.58"
                                   << "6.92 years.";
    // The $8,750.00 payment equals 8.75 % of 100,000.
    QTest::newRow("Constant, accepted but not listed")
        << "Constant" << Frequency::Constant << "$8,750.00"
        << "15.00 years.";
}

void TestCalculatorEvents::pastingAWholeText()
{
    QFETCH(QString, text);
    QFETCH(Frequency, frequency);
    QFETCH(QString, payment);
    QFETCH(QString, term);

    // The spy proves that the paste is exactly one change and that leaving the list afterwards
    // adds none.
    QSignalSpy changes(m_panel->cbFrequency(), &FrequencyList::changed);
    QGuiApplication::clipboard()->setText(text);
    m_panel->cbFrequency()->setFocus(Qt::TabFocusReason);
    // selectAll makes the paste replace the whole text instead of inserting into it.
    m_panel->cbFrequency()->lineEdit()->selectAll();
    // One Ctrl+V yields one change and one pass. Its payment and term label are checked right
    // after.
    QTest::keyClick(m_panel->cbFrequency(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_panel->frequencyText(), text);
    QCOMPARE(m_panel->frequency(), frequency);
    QCOMPARE(shown(m_panel->edtPayment()), payment);
    QCOMPARE(m_panel->lblTerm()->text(), term);
    // Leaving the list is its exit, not another change.
    m_elsewhere->setFocus(Qt::TabFocusReason);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(m_panel->frequencyText(), text);
}

void TestCalculatorEvents::pickingAnItem()
{
    m_panel->cbFrequency()->setFocus(Qt::TabFocusReason);
    // From the default "Monthly 12", Down selects the next row, so "Quarterly 4" must follow it in
    // the list.
    QTest::keyClick(m_panel->cbFrequency(), Qt::Key_Down);
    QCOMPARE(m_panel->frequencyText(), QStringLiteral("Quarterly 4"));
    QCOMPARE(m_panel->frequency(), Frequency::Quarterly);
    // $2,188.41 is the level payment of 360 quarterly payments at 8.75 / 4 = 2.1875 % a quarter.
    QCOMPARE(shown(m_panel->edtPayment()), QStringLiteral("$2,188.41"));
}

void TestCalculatorEvents::aFailingPassLeavesTheListUsable()
{
    test::RecordingExceptionHandler handler;
    QSignalSpy failures(m_panel, &CalculatorPanel::passFailedUnexpectedly);
    // An interest text that is no number makes every pass fail when it reads the rate.
    m_panel->edtInterest()->setText(QStringLiteral("x"));
    m_panel->cbFrequency()->setFocus(Qt::TabFocusReason);
    // The pass started by the keystroke fails after replacing the text.
    QTest::keyClick(m_panel->cbFrequency(), Qt::Key_Q);
    // QTRY_COMPARE polls while the event loop runs, so the failure signal does not have to come
    // synchronously.
    QTRY_COMPARE(failures.count(), 1);
    QCOMPARE(failures.first().first().toString(),
             QStringLiteral("'x' is not a valid floating point value"));
    QCOMPARE(m_panel->frequencyText(), QStringLiteral("Monthly 12"));

    // With a valid rate back, a paste into the same list must work normally.
    m_panel->edtInterest()->setText(QStringLiteral("8.750"));
    QGuiApplication::clipboard()->setText(QStringLiteral("Annually 1"));
    m_panel->cbFrequency()->lineEdit()->selectAll();
    QTest::keyClick(m_panel->cbFrequency(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_panel->frequencyText(), QStringLiteral("Annually 1"));
    // With 360 annual payments, 1.0875^-360 is negligible, so the level payment rounds to the
    // interest alone: 100,000 × 8.75 % = 8,750.00.
    QCOMPARE(shown(m_panel->edtPayment()), QStringLiteral("$8,750.00"));
    // The count stays 1 because the second pass succeeded.
    QCOMPARE(failures.count(), 1);
    // The panel answered the failure itself: nothing reached the last resort.
    QVERIFY(handler.errors.isEmpty());
}

void TestCalculatorEvents::leavingAControl_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("runsAPass");

    // The first five controls run a pass when left. The interest-paid and total-paid edits do not.
    QTest::newRow("edtLoan") << "edtLoan" << true;
    QTest::newRow("cbFrequency") << "cbFrequency" << true;
    QTest::newRow("edtTerm") << "edtTerm" << true;
    QTest::newRow("edtInterest") << "edtInterest" << true;
    QTest::newRow("edtPayment") << "edtPayment" << true;
    QTest::newRow("edtInterestPaid") << "edtInterestPaid" << false;
    QTest::newRow("edtTotalPaid") << "edtTotalPaid" << false;
}

void TestCalculatorEvents::leavingAControl()
{
    QFETCH(QString, name);
    QFETCH(bool, runsAPass);

    // findChild looks up objectName, so each data name must match a child's object name.
    auto *control = m_panel->findChild<QWidget *>(name);
    QVERIFY(control);
    // The payment marker is replaced only if leaving the control ran a pass.
    m_panel->edtPayment()->setValue(1);
    control->setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), control);
    m_elsewhere->setFocus(Qt::MouseFocusReason);
    QCOMPARE(shown(m_panel->edtPayment()),
             runsAPass ? QStringLiteral("$786.70") : QStringLiteral("$1.00"));
    // lastLoan becomes 100000 after a pass over the defaults and stays 0.0 when none ran.
    QCOMPARE(m_panel->lastLoan(), runsAPass ? 100000.0 : 0.0);
}

void TestCalculatorEvents::typedAmountTakenByThePass()
{
    m_panel->edtLoan()->setFocus(Qt::TabFocusReason);
    // The typed digits are taken by the pass that leaving the amount starts.
    QTest::keyClicks(m_panel->edtLoan(), QStringLiteral("200000"));
    QTest::keyClick(m_panel->edtLoan(), Qt::Key_Tab);
    // Tab moves from the amount to the frequency list.
    QCOMPARE(QApplication::focusWidget(), m_panel->cbFrequency());
    QCOMPARE(shown(m_panel->edtLoan()), QStringLiteral("$200,000.00"));
    // $1,573.40 is twice $786.70, since the level payment scales with the amount: 200,000 = 2 ×
    // 100,000.
    QCOMPARE(shown(m_panel->edtPayment()), QStringLiteral("$1,573.40"));
}

// --- A value applied from another window -----------------------------------

void TestCalculatorEvents::applyingAValue_data()
{
    QTest::addColumn<NumberLocale>("locale");
    QTest::addColumn<LoanField>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("fieldText");
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QString>("term");
    QTest::addColumn<double>("lastLoan");
    QTest::addColumn<double>("lastTerm");
    QTest::addColumn<double>("lastInterest");

    // Over the defaults (100,000.00 monthly, 360 payments, 8.750 %); the
    // payments are the exact level payments rounded to the cent.
    const NumberLocale us = NumberLocale::unitedStates();
    const NumberLocale de = NumberLocale::germany();
    // 361 monthly payments: 361 / 12 = 30.08 years.
    QTest::newRow("a count") << us << LoanField::Count << 361.0
                             << "361"
                             << "$786.25"
                             << "30.08 years." << 100000.0 << 361.0 << 8.75;
    // The rate field shows three decimals, so 7.125 appears whole.
    QTest::newRow("a rate with three decimals") << us << LoanField::Rate << 7.125
                                                << "7.125"
                                                << "$673.72"
                                                << "30.00 years." << 100000.0 << 360.0 << 7.125;
    // 5 cents less changes the payment by about 0.0004, which rounds away to the same $786.70.
    QTest::newRow("an amount in cents") << us << LoanField::Amount << 99999.95
                                        << "$99,999.95"
                                        << "$786.70"
                                        << "30.00 years." << 99999.95 << 360.0 << 8.75;
    // In the German locale, "." groups thousands, "," marks decimals and the currency sign follows
    // the number, in the term label too.
    QTest::newRow("an amount where the decimals are commas")
        << de << LoanField::Amount << 250000.0
        << "250.000,00 €"
        << "1.966,75 €"
        << "30,00 years." << 250000.0 << 360.0 << 8.75;
    QTest::newRow("a rate where the decimals are commas")
        << de << LoanField::Rate << 6.5
        << "6,500"
        << "632,07 €"
        << "30,00 years." << 100000.0 << 360.0 << 6.5;
    // 240 monthly payments: 240 / 12 = 20,00 years.
    QTest::newRow("a count where the decimals are commas")
        << de << LoanField::Count << 240.0
        << "240"
        << "883,71 €"
        << "20,00 years." << 100000.0 << 240.0 << 8.75;
}

void TestCalculatorEvents::applyingAValue()
{
    QFETCH(NumberLocale, locale);
    QFETCH(LoanField, field);
    QFETCH(double, value);
    QFETCH(QString, fieldText);
    QFETCH(QString, payment);
    QFETCH(QString, term);
    QFETCH(double, lastLoan);
    QFETCH(double, lastTerm);
    QFETCH(double, lastInterest);

    test::RecordingExceptionHandler handler;
    QWidget window;
    // The window owns the panel and deletes it when it goes out of scope. This panel is separate
    // from the fixture's m_panel.
    auto *panel = new CalculatorPanel(&window, locale);
    // The cast gives the conditional operator a common type, because edtLoan returns an AmountEdit
    // while the other two return FixedDecimalEdit.
    QLineEdit *const target = field == LoanField::Amount
                                  ? static_cast<QLineEdit *>(panel->edtLoan())
                              : field == LoanField::Count ? panel->edtTerm()
                                                          : panel->edtInterest();

    // True means the value was taken. The pass over it runs within the call, so the results can be
    // checked at once.
    QVERIFY(panel->applyValue(field, value));
    QCOMPARE(target->text(), fieldText);
    // The pass ran over the new value: outputs, term label and last values.
    QCOMPARE(panel->edtPayment()->text(), payment);
    QCOMPARE(panel->lblTerm()->text(), term);
    // Applying a value leaves the frequency at its Monthly default.
    QCOMPARE(panel->frequency(), Frequency::Monthly);
    // The last values hold the inputs the pass ran over, including the applied one.
    QCOMPARE(panel->lastLoan(), lastLoan);
    QCOMPARE(panel->lastTerm(), lastTerm);
    QCOMPARE(panel->lastInterest(), lastInterest);
    QVERIFY(handler.errors.isEmpty());
}

void TestCalculatorEvents::applyingAValueThatIsNoNumber_data()
{
    QTest::addColumn<LoanField>("field");
    QTest::addColumn<double>("value");

    // Infinities and NaN are values no field can show.
    constexpr double infinity = std::numeric_limits<double>::infinity();
    QTest::newRow("infinite amount") << LoanField::Amount << infinity;
    QTest::newRow("no number for a count") << LoanField::Count << std::nan("");
    QTest::newRow("negative infinite rate") << LoanField::Rate << -infinity;
}

void TestCalculatorEvents::applyingAValueThatIsNoNumber()
{
    QFETCH(LoanField, field);
    QFETCH(double, value);

    test::RecordingExceptionHandler handler;
    m_panel->edtPayment()->setValue(1);
    // False means the value was refused. Every input field keeps its default text.
    QVERIFY(!m_panel->applyValue(field, value));
    QCOMPARE(m_panel->edtLoan()->text(), QStringLiteral("$100,000.00"));
    QCOMPARE(m_panel->edtTerm()->text(), QStringLiteral("360"));
    QCOMPARE(m_panel->edtInterest()->text(), QStringLiteral("8.750"));
    // No pass ran.
    QCOMPARE(shown(m_panel->edtPayment()), QStringLiteral("$1.00"));
    QCOMPARE(m_panel->lastLoan(), 0.0);
    QVERIFY(handler.errors.isEmpty());
}

void TestCalculatorEvents::applyingAValueWhosePassFails()
{
    // The panel recovers as after leaving the field; nothing unwinds out of
    // the call and nothing reaches the last resort.
    test::RecordingExceptionHandler handler;
    // Any exception escaping applyValue becomes a test failure instead of aborting the run.
    bool applied = false;
    try {
        applied = m_panel->applyValue(LoanField::Rate, -1300);
    } catch (...) {
        QFAIL("applyValue let an exception out");
    }
    // The value counts as applied even though its pass failed, because the failure is handled
    // inside the call.
    QVERIFY(applied);
    QVERIFY(handler.errors.isEmpty());
    // The failed pass shows exactly one message, the math error text.
    QCOMPARE(m_desktop->messages.size(), 1);
    QCOMPARE(m_desktop->messages.first().text, CalculatorPanel::mathErrorText());
    // lastInterest already holds -1300 from the failed pass, while recovery put the field back to
    // 8.750.
    QCOMPARE(m_panel->lastInterest(), -1300.0);
    QCOMPARE(m_panel->edtInterest()->text(), QStringLiteral("8.750"));
}

void TestCalculatorEvents::loanModelHoldsTheLastPassThatSucceeded()
{
    calc::LoanModel *model = m_panel->loanModel();
    QSignalSpy published(model, &calc::LoanModel::changed);
    m_panel->calculate(m_panel);
    // One successful pass publishes once.
    QCOMPARE(published.size(), 1);
    const calc::LoanInputs defaults{100000, Frequency::Monthly, 360, 8.75};
    // inputs() is optional and holds exactly the defaults after that pass.
    QCOMPARE(model->inputs(), std::optional(defaults));

    // A value another window asks for is applied, and its pass publishes.
    model->requestValue(LoanField::Count, 240);
    QCOMPARE(m_panel->edtTerm()->text(), QStringLiteral("240"));
    QCOMPARE(published.size(), 2);
    QCOMPARE(model->inputs()->count, 240);

    // A pass that fails publishes nothing: the model keeps the last good loan.
    model->requestValue(LoanField::Rate, -1300);
    QCOMPARE(published.size(), 2);
    QCOMPARE(model->inputs()->rate, 8.75);
}

// --- Reset and recovery -----------------------------------------------------

void TestCalculatorEvents::resetRunsAPassEvenOnDefaults()
{
    m_panel->calculate(m_panel);
    m_panel->edtPayment()->setValue(1);
    // Reset runs a pass even when every input already has its default: the marker is replaced and
    // the focus goes to the amount.
    m_panel->reset(m_panel);
    QCOMPARE(shown(m_panel->edtPayment()), QStringLiteral("$786.70"));
    QVERIFY(m_panel->edtLoan()->hasFocus());

    // Every input moves off its default and the focus leaves the amount, so the second reset must
    // restore all of them.
    m_panel->edtLoan()->setValue(5000);
    m_panel->edtTerm()->setText(QStringLiteral("12"));
    m_panel->edtInterest()->setText(QStringLiteral("1.000"));
    m_panel->setFrequencyTextFromCode(QStringLiteral("Constant"));
    m_panel->edtTerm()->setFocus(Qt::MouseFocusReason);
    m_panel->reset(m_panel);
    // The L suffix makes the expected value long double, to match the type value() returns.
    QCOMPARE(m_panel->edtLoan()->value(), 100000.0L);
    QCOMPARE(m_panel->edtTerm()->text(), QStringLiteral("360"));
    QCOMPARE(m_panel->edtInterest()->text(), QStringLiteral("8.750"));
    QCOMPARE(m_panel->frequencyText(), QStringLiteral("Monthly 12"));
    QCOMPARE(m_panel->frequency(), Frequency::Monthly);
    QVERIFY(m_panel->edtLoan()->hasFocus());
    QCOMPARE(shown(m_panel->edtPayment()), QStringLiteral("$786.70"));
    // A reset shows no message.
    QVERIFY(m_desktop->messages.isEmpty());
}

void TestCalculatorEvents::rateTextThatIsNoNumberResetsNothing()
{
    test::RecordingExceptionHandler handler;
    QSignalSpy failures(m_panel, &CalculatorPanel::passFailedUnexpectedly);
    // A first good pass records lastInterest = 8.75 before the loan changes.
    m_panel->calculate(m_panel);
    m_panel->edtLoan()->setValue(5000);
    QVERIFY(test::pasteInto(m_panel->edtInterest(), QStringLiteral("eight")));
    // Tab leaves the interest field, and the pass on that exit fails converting "eight".
    QTest::keyClick(m_panel->edtInterest(), Qt::Key_Tab);

    // A conversion failure goes out through passFailedUnexpectedly, with no message and nothing at
    // the last resort.
    QTRY_COMPARE(failures.count(), 1);
    QCOMPARE(failures.first().first().toString(),
             QStringLiteral("'eight' is not a valid floating point value"));
    QVERIFY(handler.errors.isEmpty());
    QVERIFY(m_desktop->messages.isEmpty());
    // Nothing is reset: the loan and the text stay. lastLoan already shows 5000, while
    // lastInterest keeps 8.75 from the earlier pass.
    QCOMPARE(m_panel->edtLoan()->value(), 5000.0L);
    QCOMPARE(m_panel->edtInterest()->text(), QStringLiteral("eight"));
    QCOMPARE(m_panel->lastLoan(), 5000.0);
    QCOMPARE(m_panel->lastInterest(), 8.75);
    // The failure does not hold the focus back: the Tab still reached m_elsewhere.
    QCOMPARE(QApplication::focusWidget(), m_elsewhere);
}

void TestCalculatorEvents::mathErrorRecoveryAfterAnExit()
{
    test::RecordingExceptionHandler handler;
    // Counts exits of all five input controls, to see whether any fires while the message is up.
    int exits = 0;
    for (AmountEdit *field : {m_panel->edtLoan(), m_panel->edtPayment()})
        connect(field, &AmountEdit::exited, this, [&exits] { ++exits; });
    for (FixedDecimalEdit *field : {m_panel->edtTerm(), m_panel->edtInterest()})
        connect(field, &FixedDecimalEdit::exited, this, [&exits] { ++exits; });
    connect(m_panel->cbFrequency(), &FrequencyList::exited, this, [&exits] { ++exits; });

    // While the box is up it holds the focus, as a real message box does.
    int exitsWhileTheBoxIsUp = -1;
    QString paymentWhileTheBoxIsUp;
    // The hook runs when the panel asks for a message. It activates and closes a real widget to
    // take the focus away, then reactivates the panel window. It records the exits and the payment
    // seen meanwhile.
    m_desktop->onMessage = [&](const MessageRequest &) {
        const int before = exits;
        QWidget box;
        QVERIFY(test::showActive(&box));
        box.close();
        QVERIFY(test::showActive(m_window));
        exitsWhileTheBoxIsUp = exits - before;
        paymentWhileTheBoxIsUp = shown(m_panel->edtPayment());
    };

    // The second pass runs with 5000 as the amount, which gives paymentBefore.
    m_panel->calculate(m_panel);
    m_panel->edtLoan()->setValue(5000);
    m_panel->calculate(m_panel);
    const QString paymentBefore = shown(m_panel->edtPayment());
    QVERIFY(test::pasteInto(m_panel->edtInterest(), QStringLiteral("-1300")));
    // Moving the focus to the term is the interest field's exit, and that pass fails with a math
    // error.
    m_panel->edtTerm()->setFocus(Qt::MouseFocusReason);

    QTRY_COMPARE(m_desktop->messages.size(), 1);
    const MessageRequest box = m_desktop->messages.first();
    QCOMPARE(box.caption, QStringLiteral("Information"));
    QCOMPARE(box.icon, MessageIcon::Information);
    QCOMPARE(box.buttons, MessageButtons::Ok);
    QCOMPARE(box.text, QStringLiteral("Valid results cannot be calculated using\n\rthe variables "
                                      "you have entered.\n\r\n\rPlease try again with reasonable "
                                      "values."));
    // Losing the focus to the box started no exit passes, and the payment was not touched while it
    // was up.
    QCOMPARE(exitsWhileTheBoxIsUp, 0);
    QCOMPARE(paymentWhileTheBoxIsUp, paymentBefore);
    // The defaults are back and the focus is in the amount. Moving it there
    // was an exit of the number of payments, so a pass ran over the defaults.
    QVERIFY(m_panel->edtLoan()->hasFocus());
    QCOMPARE(m_panel->edtLoan()->value(), 100000.0L);
    QCOMPARE(m_panel->edtInterest()->text(), QStringLiteral("8.750"));
    QCOMPARE(m_panel->frequency(), Frequency::Monthly);
    QCOMPARE(shown(m_panel->edtPayment()), QStringLiteral("$786.70"));
    // The panel recovered by itself: nothing reached the last resort.
    QVERIFY(handler.errors.isEmpty());
}

void TestCalculatorEvents::recoveryBeforeTheWindowIsShown()
{
    QWidget window;
    // This window is never shown, so recovery runs with no active window.
    auto *panel = new CalculatorPanel(&window, NumberLocale::unitedStates());
    panel->edtLoan()->setValue(5000);
    // Below -100 × 52: the logarithm of a negative base.
    panel->edtInterest()->setText(QStringLiteral("-6000"));
    panel->setFrequencyTextFromCode(QStringLiteral("Weekly 52"));
    // Called directly like this, calculate lets the MathError reach the caller, so recovery is
    // started by hand.
    QVERIFY_THROWS_EXCEPTION(calc::MathError, panel->calculate(&window));
    panel->recoverFromMathError();

    // The message reaches the fixture's m_desktop even for this separate panel.
    QCOMPARE(m_desktop->messages.size(), 1);
    QCOMPARE(panel->edtLoan()->value(), 100000.0L);
    QCOMPARE(panel->edtInterest()->text(), QStringLiteral("8.750"));
    QCOMPARE(panel->frequencyText(), QStringLiteral("Monthly 12"));
    QCOMPARE(panel->frequency(), Frequency::Monthly);
    // No focus was placed: the window has none to give when it first shows.
    QCOMPARE(window.focusWidget(), nullptr);
    // The outputs keep what the failed pass left.
    QCOMPARE(panel->edtPayment()->text(), QStringLiteral("$0.00"));
    // 6.92 years is 360 / 52 from the weekly setting the failed pass used.
    QCOMPARE(panel->lblTerm()->text(), QStringLiteral("6.92 years."));
}

void TestCalculatorEvents::isMathError()
{
    using Kind = calc::MathError::Kind;
    // Each of the three kinds counts as a math error.
    for (Kind kind : {Kind::InvalidOperation, Kind::DivisionByZero, Kind::Overflow})
        QVERIFY(CalculatorPanel::isMathError(std::make_exception_ptr(calc::MathError(kind))));
    // A conversion error is not a math error. This matches the non-number rate, which showed no
    // message and went to passFailedUnexpectedly instead.
    QVERIFY(!CalculatorPanel::isMathError(
        std::make_exception_ptr(calc::ConversionError::notFloat(QStringLiteral("x")))));
    QVERIFY(!CalculatorPanel::isMathError(std::make_exception_ptr(std::runtime_error("x"))));
}

// The Q_OBJECT class is declared in this source file, so its moc output is included right after.
NORVALE_TEST_MAIN(TestCalculatorEvents)
#include "tst_CalculatorEvents.moc"
