// The fixed-decimal field: typing into the fixed layout, reading the value
// from the text, the clipboard, dialog keys and the exit event.
#include "loan/core/CalcErrors.h"
#include "windows/panel/FixedDecimalEdit.h"
#include "tests/windows/panel/FieldTestWindow.h"
#include "tests/support/TestMain.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <memory>

using namespace norvale;
using calc::NumberLocale;

// Each test rebuilds one window holding a field without decimals (term), a field with three (rate)
// and a plain QLineEdit that serves as the next focus target.
class TestFixedDecimalEdit : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void typing_data();
    void typing();
    void valueIsReadFromTheText_data();
    void valueIsReadFromTheText();
    void unreadableText_data();
    void unreadableText();
    void setValueWritesTheDecimals_data();
    void setValueWritesTheDecimals();
    void setValueReplacesOnlyADifferentText();
    void clipboardKeysPass();
    void enterAndEscapeGoToTheWindow();
    void exitOnlyToAnotherControlOfTheWindow();
    void pointIsTheDecimalSeparatorUnderACommaLocale_data();
    void pointIsTheDecimalSeparatorUnderACommaLocale();
    void selectAllThenType();

private:
    // Any nonzero count picks the rate field; the data rows use only 0 and 3.
    FixedDecimalEdit *field(int decimals) const { return decimals == 0 ? m_term : m_rate; }

    // The window is owned here, and the three fields are its Qt children, so resetting the window
    // deletes them too. The raw pointers are only valid between init() and cleanup().
    std::unique_ptr<QWidget> m_window;
    FixedDecimalEdit *m_term = nullptr;
    FixedDecimalEdit *m_rate = nullptr;
    QLineEdit *m_other = nullptr;
};

void TestFixedDecimalEdit::init()
{
    m_window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_window.get());
    m_term = new FixedDecimalEdit(0, NumberLocale::unitedStates(), m_window.get());
    m_rate = new FixedDecimalEdit(3, NumberLocale::unitedStates(), m_window.get());
    m_other = new QLineEdit(m_window.get());
    layout->addWidget(m_term);
    layout->addWidget(m_rate);
    layout->addWidget(m_other);
    // Focus starts on the plain edit, so neither field has focus until a test gives it. Because
    // the plain edit is laid out after the rate field, a Tab from the rate field lands on it.
    m_other->setFocus();
    QVERIFY(test::showActive(m_window.get()));
}

void TestFixedDecimalEdit::cleanup()
{
    // Deleting the window before the next init() keeps fields from one test out of the next,
    // including fields a test added to the window itself.
    m_window.reset();
}

// With three decimals the text keeps a fixed layout. A digit goes into the integer part, "." jumps
// past the separator, decimals are overwritten in place, and a gap left by a removed decimal is
// refilled with 0. For example, backspace at 4 in "8.750" removes the 5 to give "8.70", which
// refills to "8.700". With no decimals, digits go in plainly and leading zeros go away, so
// deleting the 1 of "105" leaves "5".
void TestFixedDecimalEdit::typing_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("selectionLength"); // selected from the cursor on
    QTest::addColumn<QString>("keys");        // \b is backspace, \x7f delete
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("resultCursor");

    // Three decimals, as in the rate field.
    QTest::newRow("digit inserted in the integer part") << 3 << "8.750" << 1 << 0 << "1"
                                                        << "81.750" << 2;
    QTest::newRow("leading 0 typed over") << 3 << "0.000" << 0 << 0 << "5"
                                          << "5.000" << 1;
    QTest::newRow("0 at the first position refused") << 3 << "8.750" << 0 << 0 << "0"
                                                     << "8.750" << 0;
    QTest::newRow("separator jumps to the first decimal") << 3 << "8.750" << 0 << 0 << ".9"
                                                          << "8.950" << 3;
    QTest::newRow("decimals overwrite") << 3 << "8.750" << 2 << 0 << "12"
                                        << "8.120" << 4;
    QTest::newRow("typing at the end refused") << 3 << "8.750" << 5 << 0 << "1"
                                               << "8.750" << 5;
    QTest::newRow("typing over a selection") << 3 << "8.750" << 0 << 5 << "6"
                                             << "6.000" << 1;
    QTest::newRow("0 over the whole text refused") << 3 << "8.750" << 0 << 5 << "0"
                                                   << "8.750" << 5;
    QTest::newRow("minus refused") << 3 << "8.750" << 0 << 0 << "-"
                                   << "8.750" << 0;
    QTest::newRow("letters and blanks refused") << 3 << "8.750" << 1 << 0 << "a b+"
                                                << "8.750" << 1;
    QTest::newRow("backspace in the decimals shifts them") << 3 << "8.750" << 4 << 0 << "\b"
                                                           << "8.700" << 3;
    QTest::newRow("backspace after the separator takes a digit") << 3 << "18.750" << 3 << 0 << "\b"
                                                                 << "1.750" << 1;
    QTest::newRow("backspace over the only digit leaves 0") << 3 << "8.750" << 1 << 0 << "\b"
                                                            << "0.750" << 0;
    QTest::newRow("delete before the separator takes a decimal") << 3 << "8.750" << 1 << 0 << "\x7f"
                                                                 << "8.500" << 1;
    QTest::newRow("delete at the end does nothing") << 3 << "8.750" << 5 << 0 << "\x7f"
                                                    << "8.750" << 5;
    // A short text that is missing the separator is filled out on the next keystroke: typing 3 at
    // the end of "12" gives "123.000" with the cursor after the 3.
    QTest::newRow("a pasted short text is filled out") << 3 << "12" << 2 << 0 << "3"
                                                       << "123.000" << 3;
    QTest::newRow("typing into an empty text") << 3 << "" << 0 << 0 << "7"
                                               << "7.000" << 1;

    // No decimals, as in the number of payments.
    QTest::newRow("digit at the end goes in") << 0 << "360" << 3 << 0 << "0"
                                              << "3600" << 4;
    QTest::newRow("digit in front") << 0 << "360" << 0 << 0 << "1"
                                    << "1360" << 1;
    QTest::newRow("separator refused") << 0 << "360" << 3 << 0 << "."
                                       << "360" << 3;
    QTest::newRow("minus refused without decimals") << 0 << "360" << 0 << 0 << "-"
                                                    << "360" << 0;
    QTest::newRow("backspace") << 0 << "360" << 3 << 0 << "\b"
                               << "36" << 2;
    QTest::newRow("backspace over the last digit leaves 0") << 0 << "3" << 1 << 0 << "\b"
                                                            << "0" << 0;
    QTest::newRow("deleting leaves no leading zeros") << 0 << "105" << 0 << 0 << "\x7f"
                                                      << "5" << 0;
    // A pasted text that is no integer is edited like any line edit, yet digits stay the only
    // characters that can be typed; a backspace removes the "n" of "ten" and the 1 goes in.
    QTest::newRow("a pasted fraction is edited plainly") << 0 << "360.5" << 5 << 0 << "1"
                                                         << "360.51" << 6;
    QTest::newRow("a pasted word is edited plainly") << 0 << "ten" << 3 << 0 << "\b1"
                                                     << "te1" << 3;
}

void TestFixedDecimalEdit::typing()
{
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(int, selectionLength);
    QFETCH(QString, keys);
    QFETCH(QString, result);
    QFETCH(int, resultCursor);

    FixedDecimalEdit *edit = field(decimals);
    // Focusing with the mouse reason, unlike the Tab reason in clipboardKeysPass, does not leave
    // the whole text selected, so the cursor or selection set below is the one the keys meet.
    edit->setFocus(Qt::MouseFocusReason);
    edit->setText(text);
    if (selectionLength > 0)
        edit->setSelection(cursor, selectionLength);
    else
        edit->setCursorPosition(cursor);
    test::typeKeys(edit, keys);
    QCOMPARE(edit->text(), result);
    QCOMPARE(edit->cursorPosition(), resultCursor);
}

void TestFixedDecimalEdit::valueIsReadFromTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("rate") << "8.750" << 8.75;
    QTest::newRow("term") << "360" << 360.0;
    QTest::newRow("pasted fraction") << "360.5" << 360.5;
    QTest::newRow("pasted with blanks and exponent") << " 3.6e2 " << 360.0;
}

void TestFixedDecimalEdit::valueIsReadFromTheText()
{
    QFETCH(QString, text);
    QFETCH(double, value);

    m_rate->setText(text);
    // The value is parsed from the current text, so a text that one field would never produce from
    // its own typing (a term in the rate field, blanks, an exponent) still reads correctly.
    QCOMPARE(m_rate->value(), value);
}

void TestFixedDecimalEdit::unreadableText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("a word") << "eight"
                            << "'eight' is not a valid floating point value";
    QTest::newRow("empty after a cut") << ""
                                       << "'' is not a valid floating point value";
    // A number too large for a double gives an overflow message rather than the "not a valid
    // floating point value" message.
    QTest::newRow("beyond a double") << "1e400"
                                     << "Floating point overflow";
}

void TestFixedDecimalEdit::unreadableText()
{
    QFETCH(QString, text);
    QFETCH(QString, message);

    m_rate->setText(text);
    // Every read fails again: the value is never cached.
    for (int read = 0; read < 2; ++read) {
        try {
            m_rate->value();
            QFAIL("no error");
        } catch (const std::exception &error) {
            QCOMPARE(QString::fromUtf8(error.what()), message);
        }
    }
}

void TestFixedDecimalEdit::setValueWritesTheDecimals_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("rate") << 3 << 8.75 << "8.750";
    QTest::newRow("term") << 0 << 360.0 << "360";
    // 1.0625 is exactly representable in binary, so it is a true tie at three decimals; it rounds
    // away from zero to 1.063, and to −1.063 when negative.
    QTest::newRow("an exact tie goes away from zero") << 3 << 1.0625 << "1.063";
    QTest::newRow("negative tie") << 3 << -1.0625 << "-1.063";
}

void TestFixedDecimalEdit::setValueWritesTheDecimals()
{
    QFETCH(int, decimals);
    QFETCH(double, value);
    QFETCH(QString, text);

    field(decimals)->setValue(value);
    QCOMPARE(field(decimals)->text(), text);
}

void TestFixedDecimalEdit::setValueReplacesOnlyADifferentText()
{
    m_rate->setValue(8.75);
    // The spy starts after the first setValue, so only the later calls are counted.
    QSignalSpy textChanges(m_rate, &QLineEdit::textChanged);
    m_rate->setValue(8.75);
    // 8.7501 formats to the same "8.750", so the text is not replaced and no change signal is
    // sent; 9 becomes "9.000", which is one change.
    m_rate->setValue(8.7501);
    QCOMPARE(textChanges.count(), 0);
    m_rate->setValue(9);
    QCOMPARE(textChanges.count(), 1);
}

void TestFixedDecimalEdit::clipboardKeysPass()
{
    m_term->setValue(360);
    m_term->setFocus(Qt::TabFocusReason);
    // Focus by Tab selects the whole text, which is what lets Ctrl+X cut all of "360".
    QCOMPARE(m_term->selectedText(), QStringLiteral("360"));
    QTest::keyClick(m_term, Qt::Key_X, Qt::ControlModifier);
    // The cut leaves an empty text, which value() would refuse, as unreadableText shows.
    QCOMPARE(m_term->text(), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("360"));

    QGuiApplication::clipboard()->setText(QStringLiteral("360.5"));
    QTest::keyClick(m_term, Qt::Key_V, Qt::ControlModifier);
    // A paste goes in unchanged, so "360.5" can reach the term field even though typing "." into
    // it is refused.
    QCOMPARE(m_term->text(), QStringLiteral("360.5"));
    // Other control characters are refused.
    QTest::keyClick(m_term, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_term->text(), QStringLiteral("360.5"));
}

void TestFixedDecimalEdit::enterAndEscapeGoToTheWindow()
{
    QDialog dialog;
    auto *edit = new FixedDecimalEdit(3, NumberLocale::unitedStates(), &dialog);
    auto *okButton = new QPushButton(QStringLiteral("OK"), &dialog);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(edit);
    layout->addWidget(okButton);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, &dialog, &QDialog::accept);
    edit->setValue(8.75);
    QVERIFY(test::showActive(&dialog));
    edit->setFocus(Qt::TabFocusReason);

    QSignalSpy clicks(okButton, &QPushButton::clicked);
    // Return reaches the dialog's default button and clicks it once, and the text is left as it
    // was.
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(edit->text(), QStringLiteral("8.750"));

    // Return accepted and closed the dialog, so it is shown and focused again before Escape is
    // tried.
    QVERIFY(test::showActive(&dialog));
    edit->setFocus(Qt::TabFocusReason);
    QSignalSpy rejections(&dialog, &QDialog::rejected);
    QTest::keyClick(edit, Qt::Key_Escape);
    QCOMPARE(rejections.count(), 1);
}

void TestFixedDecimalEdit::pointIsTheDecimalSeparatorUnderACommaLocale_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("result");
    QTest::addColumn<double>("value");

    // Under the German locale both the main and the keypad point type the comma. In the field
    // without decimals the point stays refused, so the keys give "65".
    QTest::newRow("main keyboard point in the rate") << 3 << int(Qt::Key_Period) << "6,500" << 6.5;
    QTest::newRow("keypad point in the rate") << 3 << int(Qt::Key_Period | Qt::KeypadModifier)
                                              << "6,500" << 6.5;
    QTest::newRow("the locale's comma still works") << 3 << int(Qt::Key_Comma) << "6,500" << 6.5;
    QTest::newRow("no decimals: the point stays refused") << 0 << int(Qt::Key_Period) << "65" << 65.0;
}

// Under German "6.5" typed into the rate used to lose its point (65,000 %):
// a rate is never grouped, so the point can only be the decimal separator.
void TestFixedDecimalEdit::pointIsTheDecimalSeparatorUnderACommaLocale()
{
    QFETCH(int, decimals);
    QFETCH(int, key);
    QFETCH(QString, result);
    QFETCH(double, value);

    auto *edit = new FixedDecimalEdit(decimals, NumberLocale::germany(), m_window.get());
    m_window->layout()->addWidget(edit);
    edit->show();
    edit->setFocus(Qt::TabFocusReason);
    // With the whole text selected, the 6 replaces it and the layout refills to "6,000". The point
    // then jumps past the comma, and the 5 overwrites the first decimal, giving "6,500".
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_6);
    // The data packs the modifier and the key into one int; these two lines split them again for
    // keyClick.
    const auto modifiers = Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask);
    const auto plainKey = Qt::Key(key & ~Qt::KeyboardModifierMask);
    QTest::keyClick(edit, plainKey, modifiers);
    QTest::keyClick(edit, Qt::Key_5);
    QCOMPARE(edit->text(), result);
    QCOMPARE(edit->value(), value);
}

// Ctrl+A selects the whole text, so what is typed next replaces it (it
// used to be refused, and "240" went in front of "360").
void TestFixedDecimalEdit::selectAllThenType()
{
    m_term->setFocus(Qt::TabFocusReason);
    m_term->setText(QStringLiteral("360"));
    m_term->setCursorPosition(0);
    QTest::keyClick(m_term, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(m_term->selectedText(), QStringLiteral("360"));
    // The 2 replaces the selected "360" and the 4 and 0 follow it, so the result is "240" and not
    // "240360".
    QTest::keyClicks(m_term, QStringLiteral("240"));
    QCOMPARE(m_term->text(), QStringLiteral("240"));
}

void TestFixedDecimalEdit::exitOnlyToAnotherControlOfTheWindow()
{
    // The spy on exited shows that leaving for another window does not count as an exit; only
    // moving to another control of the same window does.
    QSignalSpy exits(m_rate, &FixedDecimalEdit::exited);
    m_rate->setFocus(Qt::TabFocusReason);

    QWidget other;
    // Activating a second window and then this one again takes focus away from the rate field and
    // gives it back without emitting exited.
    QVERIFY(test::showActive(&other));
    QVERIFY(test::showActive(m_window.get()));
    QVERIFY(m_rate->hasFocus());
    QCOMPARE(exits.count(), 0);

    // The Tab moves focus from the rate field to the plain edit, which is laid out next, and that
    // single move emits exited once.
    QTest::keyClick(m_rate, Qt::Key_Tab);
    QVERIFY(m_other->hasFocus());
    QCOMPARE(exits.count(), 1);
}

NORVALE_TEST_MAIN(TestFixedDecimalEdit)
#include "tst_FixedDecimalEdit.moc"
