// The currency amount field, driven with keys, the clipboard and real focus
// changes.
#include "loan/core/CalcErrors.h"
#include "loan/core/NumberText.h"
#include "windows/panel/AmountEdit.h"
#include "tests/windows/panel/FieldTestWindow.h"
#include "tests/support/TestMain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <memory>

using namespace norvale;
using calc::NumberLocale;

// QTest data columns need a registered metatype, so this lets the rows below carry long double
// values.
Q_DECLARE_METATYPE(long double)

class TestAmountEdit : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void showsCurrencyWhenIdle_data();
    void showsCurrencyWhenIdle();
    void settingTheSameValueChangesNothing();
    void valueBeyondHundredthsIsStoredThenFails();
    void enteringByKeyboardSelectsTheEditingForm();
    void enteringByMouseSelectsNothing();
    void typingThenLeaving_data();
    void typingThenLeaving();
    void exitEventSeesTheNewValue();
    void unreadableTextRevertsAndTakesTheFocusBack();
    void clipboardKeys();
    void pasteIsNotLimited();
    void leavingWithAnUnshowableValueReportsAMathError();
    void anotherWindowIsNoExit();
    void commaDecimals();
    void misplacedGroupSeparatorKeepsTheFocus_data();
    void misplacedGroupSeparatorKeepsTheFocus();
    void selectAllThenType();
    void setValueWhileEditingShowsTheEditingForm();

private:
    void enterByTab();
    void leaveByTab();

    std::unique_ptr<QWidget> m_window;
    QLineEdit *m_before = nullptr;
    AmountEdit *m_field = nullptr;
    QLineEdit *m_after = nullptr;
};

// Each test gets a new window with a line edit on either side of the field. The field starts at
// 100000 and the focus starts before it, so one Tab enters the field and one more Tab leaves it.
void TestAmountEdit::init()
{
    m_window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_window.get());
    m_before = new QLineEdit(m_window.get());
    m_field = new AmountEdit(NumberLocale::unitedStates(), m_window.get());
    m_after = new QLineEdit(m_window.get());
    layout->addWidget(m_before);
    layout->addWidget(m_field);
    layout->addWidget(m_after);
    m_field->setValue(100000);
    m_before->setFocus();
    QVERIFY(test::showActive(m_window.get()));
    QVERIFY(m_before->hasFocus());
}

void TestAmountEdit::cleanup()
{
    // Deleting the window also deletes the three child widgets, so the next init() starts from
    // fresh controls.
    m_window.reset();
}

void TestAmountEdit::enterByTab()
{
    // Tab order follows the order the children were created in, so Tab from m_before lands on the
    // field.
    QTest::keyClick(m_before, Qt::Key_Tab);
    QVERIFY(m_field->hasFocus());
}

// Tab from the field: it must have had the focus for Tab to leave it.
void TestAmountEdit::leaveByTab()
{
    QVERIFY(m_field->hasFocus());
    QTest::keyClick(m_field, Qt::Key_Tab);
}

void TestAmountEdit::showsCurrencyWhenIdle_data()
{
    QTest::addColumn<long double>("value");
    QTest::addColumn<QString>("text");

    // The first row matches the value init() sets, so setting it again leaves the text unchanged;
    // the rows that follow change the text.
    QTest::newRow("amount") << 100000.0L << "$100,000.00";
    QTest::newRow("negative in parentheses") << -100000.0L << "($100,000.00)";
    // Only the display rounds: 1000.125 is a tie that goes to the even cent 12, while value()
    // still returns 1000.125 exactly.
    QTest::newRow("tie to even on display only") << 1000.125L << "$1,000.12";
    // The value has thirteen integer digits, more than the currency form shows, so it is shown in
    // exponent form.
    QTest::newRow("beyond 12 digits in exponent form") << 2832121460210.37L << "2.83212146021E12";
}

void TestAmountEdit::showsCurrencyWhenIdle()
{
    QFETCH(long double, value);
    QFETCH(QString, text);

    m_field->setValue(value);
    QCOMPARE(m_field->text(), text);
    QCOMPARE(m_field->value(), value);
    QVERIFY(m_field->alignment() & Qt::AlignRight);
}

void TestAmountEdit::settingTheSameValueChangesNothing()
{
    // The spy starts after init() has already set 100000, so setting it again must emit nothing,
    // and a different value must emit exactly once.
    QSignalSpy textChanges(m_field, &QLineEdit::textChanged);
    m_field->setValue(100000);
    QCOMPARE(textChanges.count(), 0);
    m_field->setValue(100000.5L);
    QCOMPARE(textChanges.count(), 1);
    QCOMPARE(m_field->text(), QStringLiteral("$100,000.50"));
}

void TestAmountEdit::valueBeyondHundredthsIsStoredThenFails()
{
    // The value is stored before display fails: value() holds 1e17, but the text still shows the
    // previous amount.
    QVERIFY_THROWS_EXCEPTION(calc::MathError, m_field->setValue(1e17L));
    QCOMPARE(m_field->value(), 1e17L);
    QCOMPARE(m_field->text(), QStringLiteral("$100,000.00"));
}

void TestAmountEdit::enteringByKeyboardSelectsTheEditingForm()
{
    enterByTab();
    // The editing form drops the currency sign but keeps the grouping and two decimals.
    QCOMPARE(m_field->text(), QStringLiteral("100,000.00"));
    QCOMPARE(m_field->selectedText(), m_field->text());
    QVERIFY(m_field->alignment() & Qt::AlignLeft);
}

void TestAmountEdit::enteringByMouseSelectsNothing()
{
    // Focus given by the mouse switches to the same editing text as Tab, but without selecting it.
    m_field->setFocus(Qt::MouseFocusReason);
    QCOMPARE(m_field->text(), QStringLiteral("100,000.00"));
    QVERIFY(!m_field->hasSelectedText());
}

void TestAmountEdit::typingThenLeaving_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<long double>("value");
    QTest::addColumn<QString>("text");

    // Tab selected the whole text, so each row's keys replace it instead of adding to it.
    QTest::newRow("grouping in threes is dropped") << "1,234,567" << 1234567.0L << "$1,234,567.00";
    QTest::newRow("minus typed at the end") << "12-" << -12.0L << "($12.00)";
    QTest::newRow("full precision kept, display in cents")
        << "1000.125" << 1000.125L << "$1,000.12";
    // The second point is refused, so the keys give 1.55.
    QTest::newRow("second decimal separator refused") << "1.5.5" << 1.55L << "$1.55";
    QTest::newRow("second minus refused") << "-5-" << -5.0L << "($5.00)";
    QTest::newRow("letters and other characters refused") << "12ab$ (3" << 123.0L << "$123.00";
    // The thirteenth digit is refused, so the value stops at twelve digits.
    QTest::newRow("at most twelve characters")
        << "1234567890123" << 123456789012.0L << "$123,456,789,012.00";
    // The minus and the decimal separator each add one to the limit of twelve, so "-123456789012."
    // is allowed and the trailing 5 is refused.
    QTest::newRow("separator and minus add one each")
        << "-123456789012.5" << -123456789012.0L << "($123,456,789,012.00)";
    // Backspace removes the selected text, and leaving with an empty field stores 0.
    QTest::newRow("empty text is 0") << "\b" << 0.0L << "$0.00";
}

void TestAmountEdit::typingThenLeaving()
{
    QFETCH(QString, keys);
    QFETCH(long double, value);
    QFETCH(QString, text);

    QSignalSpy exits(m_field, &AmountEdit::exited);
    enterByTab();
    QTest::keyClicks(m_field, keys);
    leaveByTab();

    QVERIFY(m_after->hasFocus());
    QCOMPARE(m_field->value(), value);
    QCOMPARE(m_field->text(), text);
    QVERIFY(m_field->alignment() & Qt::AlignRight);
    // Each departure by Tab emits exited exactly once.
    QCOMPARE(exits.count(), 1);
}

void TestAmountEdit::exitEventSeesTheNewValue()
{
    long double valueAtExit = 0;
    QString textAtExit;
    // The slot reads the field while exited is being emitted, so the value and text must already
    // be updated at that point.
    connect(m_field, &AmountEdit::exited, this, [&] {
        valueAtExit = m_field->value();
        textAtExit = m_field->text();
    });
    enterByTab();
    QTest::keyClicks(m_field, QStringLiteral("250"));
    leaveByTab();
    QCOMPARE(valueAtExit, 250.0L);
    QCOMPARE(textAtExit, QStringLiteral("$250.00"));
}

void TestAmountEdit::unreadableTextRevertsAndTakesTheFocusBack()
{
    // The handler is installed first so that anything thrown during the focus change would be
    // recorded and fail the final check.
    test::RecordingExceptionHandler handler;
    QSignalSpy exits(m_field, &AmountEdit::exited);
    enterByTab();
    QTest::keyClicks(m_field, QStringLiteral("-"));
    QCOMPARE(m_field->text(), QStringLiteral("-"));
    leaveByTab();

    // A lone minus cannot be read: the value stays 100000, exited still fires once, and the focus
    // returns to the field with the old value in editing form.
    QCOMPARE(m_field->value(), 100000.0L);
    QCOMPARE(exits.count(), 1);
    QVERIFY(m_field->hasFocus());
    QCOMPARE(m_field->text(), QStringLiteral("100,000.00"));
    QVERIFY(handler.errors.isEmpty());
}

void TestAmountEdit::clipboardKeys()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("777"));
    enterByTab();
    // The control characters of copy, cut and paste are refused ...
    QTest::keyClick(m_field, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(m_field, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(m_field->text(), QStringLiteral("100,000.00"));
    // ... but Shift+Insert pastes, and what comes in is read on leaving.
    QGuiApplication::clipboard()->setText(QStringLiteral("($1,234.50)"));
    // A paste keeps characters that typing would refuse, such as the sign and parentheses; they
    // are only read when the field is left.
    QTest::keyClick(m_field, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(m_field->text(), QStringLiteral("($1,234.50)"));
    leaveByTab();
    QCOMPARE(m_field->value(), 1234.5L);
}

void TestAmountEdit::pasteIsNotLimited()
{
    // Seventeen digits: a paste is not held to the twelve-character typing limit, so the whole
    // value is stored and shown in exponent form.
    QGuiApplication::clipboard()->setText(QStringLiteral("12345678901234567"));
    enterByTab();
    QTest::keyClick(m_field, Qt::Key_Insert, Qt::ShiftModifier);
    leaveByTab();
    QCOMPARE(m_field->value(), 12345678901234567.0L);
    QCOMPARE(m_field->text(), QStringLiteral("1.23456789012E16"));
}

void TestAmountEdit::leavingWithAnUnshowableValueReportsAMathError()
{
    test::RecordingExceptionHandler handler;
    QSignalSpy failures(m_field, &AmountEdit::failed);
    // Thirty nines can be stored but not shown, so display fails when the field is left.
    QGuiApplication::clipboard()->setText(QString(30, u'9'));
    enterByTab();
    QTest::keyClick(m_field, Qt::Key_Insert, Qt::ShiftModifier);
    leaveByTab();

    // Said by a signal, not thrown through the focus change.
    QVERIFY(handler.errors.isEmpty());
    // The failure arrives once through failed, whose first argument is a std::exception_ptr, and
    // the focus still moves on to m_after.
    QCOMPARE(failures.count(), 1);
    QCOMPARE(errorMessage(failures.first().first().value<std::exception_ptr>()),
             QStringLiteral("Invalid floating point operation"));
    QVERIFY(m_field->value() > 9e29L);
    QVERIFY(m_after->hasFocus());
}

void TestAmountEdit::anotherWindowIsNoExit()
{
    QSignalSpy exits(m_field, &AmountEdit::exited);
    enterByTab();
    QTest::keyClicks(m_field, QStringLiteral("5"));

    QWidget other;
    // Activating another window takes the focus away from the field, but this is not an exit:
    // nothing is read, and the typed "5" stays.
    QVERIFY(test::showActive(&other));
    QVERIFY(!m_field->hasFocus());
    QCOMPARE(m_field->text(), QStringLiteral("5"));
    QVERIFY(test::showActive(m_window.get()));
    // Reactivating the window gives the focus back to the field, still without an exit or any
    // change to the value.
    QVERIFY(m_field->hasFocus());
    QCOMPARE(exits.count(), 0);
    QCOMPARE(m_field->text(), QStringLiteral("5"));
    QCOMPARE(m_field->value(), 100000.0L);

    // Only a departure within the window commits the typed text.
    leaveByTab();
    QCOMPARE(exits.count(), 1);
    QCOMPARE(m_field->value(), 5.0L);
}

void TestAmountEdit::commaDecimals()
{
    // This field is created after m_after, so it is not reached by Tab; focus is set on it
    // directly, and moving focus to m_after counts as leaving it.
    auto *field = new AmountEdit(NumberLocale::germany(), m_window.get());
    m_window->layout()->addWidget(field);
    field->show();
    field->setValue(1234.5L);
    QCOMPARE(field->text(), QStringLiteral("1.234,50 €"));
    field->setFocus(Qt::TabFocusReason);
    QCOMPARE(field->text(), QStringLiteral("1.234,50"));
    // The second comma is refused, so the keys give 9.876,54.
    QTest::keyClicks(field, QStringLiteral("9.876,5,4"));
    m_after->setFocus(Qt::TabFocusReason);
    QCOMPARE(field->value(), 9876.54L);
    QCOMPARE(field->text(), QStringLiteral("9.876,54 €"));
}

void TestAmountEdit::misplacedGroupSeparatorKeepsTheFocus_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("message");

    // Under German rules the point groups thousands, so "1000.50" has a group of the wrong length
    // instead of decimals.
    QTest::newRow("point meant as a decimal under German")
        << "de_DE" << "1000.50" << "\"1000.50\" is not an amount: type 1.000,50 or 1000,50";
    QTest::newRow("one digit after the point under German")
        << "de_DE" << "1.5" << "\"1.5\" is not an amount: type 1.000,50 or 1000,50";
    QTest::newRow("comma meant as a decimal in English")
        << "en_US" << "12,5" << "\"12,5\" is not an amount: type 1,000.50 or 1000.50";
    QTest::newRow("separators between single digits")
        << "en_US" << "1,2,3" << "\"1,2,3\" is not an amount: type 1,000.50 or 1000.50";
    // Of the thirteen keys, the twelve-character limit drops the last zero, and the short group
    // that is left is refused; the message quotes the text as it was kept.
    QTest::newRow("a group cut short by the length limit")
        << "en_US" << "1,000,000,000" << "\"1,000,000,00\" is not an amount: type 1,000.50 or 1000.50";
    QTest::newRow("separator among the decimals")
        << "en_US" << "1.5,0" << "\"1.5,0\" is not an amount: type 1,000.50 or 1000.50";
}

// The misplaced separator was meant as a decimal point: dropping it would
// take 1000.50 as 100,050.00. The text stays as typed, the focus stays, the
// field says how to type it, and no exit event carries a figure away.
void TestAmountEdit::misplacedGroupSeparatorKeepsTheFocus()
{
    QFETCH(QString, locale);
    QFETCH(QString, keys);
    QFETCH(QString, message);

    auto *field = new AmountEdit(NumberLocale::fromQLocale(QLocale(locale)), m_window.get());
    m_window->layout()->addWidget(field);
    field->show();
    field->setValue(250000);
    QSignalSpy exits(field, &AmountEdit::exited);
    field->setFocus(Qt::TabFocusReason);
    // Entering by Tab selects the whole text, so one Backspace empties it before the row's keys
    // are typed.
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, keys);
    // The text is captured because it can differ from the keys, as in the length-limited row.
    const QString typed = field->text();
    m_after->setFocus(Qt::TabFocusReason);

    QVERIFY(field->hasFocus());
    QCOMPARE(exits.count(), 0);
    QCOMPARE(field->value(), 250000.0L);
    QCOMPARE(field->text(), typed);
    // The same message appears as the accessible description and as a visible child label named
    // lblEntryProblem.
    QCOMPARE(field->accessibleDescription(), message);
    auto *balloon = field->findChild<QLabel *>(QStringLiteral("lblEntryProblem"));
    QVERIFY(balloon);
    QVERIFY(balloon->isVisible());
    QCOMPARE(balloon->text(), message);

    // Typed the locale's way, it is taken and the message is gone.
    field->selectAll();
    // selectAll followed by Backspace clears the rejected text, so "1000" replaces it entirely.
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, QStringLiteral("1000"));
    m_after->setFocus(Qt::TabFocusReason);
    QVERIFY(m_after->hasFocus());
    QCOMPARE(exits.count(), 1);
    QCOMPARE(field->value(), 1000.0L);
    // A successful exit clears both the description and the label.
    QVERIFY(field->accessibleDescription().isEmpty());
    QVERIFY(!balloon->isVisible());
}

void TestAmountEdit::selectAllThenType()
{
    enterByTab();
    // End removes the selection that entering by Tab made, so the check after Ctrl+A shows that
    // Ctrl+A itself selects everything, even though Ctrl+V and Ctrl+X are refused.
    QTest::keyClick(m_field, Qt::Key_End);
    QTest::keyClick(m_field, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(m_field->selectedText(), m_field->text());
    QTest::keyClicks(m_field, QStringLiteral("240"));
    leaveByTab();
    QCOMPARE(m_field->value(), 240.0L);
}

void TestAmountEdit::setValueWhileEditingShowsTheEditingForm()
{
    enterByTab();
    // While the field has focus, setValue shows the editing form, and leaving reads back that same
    // figure.
    m_field->setValue(42);
    QCOMPARE(m_field->text(), QStringLiteral("42.00"));
    leaveByTab();
    QCOMPARE(m_field->value(), 42.0L);
    QCOMPARE(m_field->text(), QStringLiteral("$42.00"));
}

NORVALE_TEST_MAIN(TestAmountEdit)
#include "tst_AmountEdit.moc"
