// The what-if panel through real key and mouse events: extras entered and
// refused, the first payment date on and off, solving for each unknown, and
// what the panel passes on. Expected figures come from reference.py.
#include "tests/support/TestMain.h"
#include "tests/windows/whatif/WhatIfTestWindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

#include <memory>

using namespace norvale;
using calc::Frequency;
using calc::LoanField;
using schedule::Cents;
using schedule::ExtraPayments;
using schedule::LoanInputs;
using schedule::OneOffExtra;
using schedule::RecurringExtra;

// Registered so LoanInputs and RecurringExtra can be data-row columns fetched with QFETCH.
Q_DECLARE_METATYPE(LoanInputs)
Q_DECLARE_METATYPE(RecurringExtra)

class TestWhatIfPanel : public QObject {
    Q_OBJECT
private slots:
    // A fresh window per test function, made active so that focus, Tab order and Alt mnemonics
    // behave as on a desktop.
    void init();
    void cleanup();

    void accessibleNames();
    void tabReachesEveryControl();
    void emptyListsShowTheFocus();
    void mnemonics_data();
    void mnemonics();

    void extraPerPayment_data();
    void extraPerPayment();
    void refusedExtraPaysNothing();
    void oneOffExtrasAddedChangedAndRemoved();
    void oneOffExtraRefused_data();
    void oneOffExtraRefused();
    void extrasBeyondAShorterLoanAreLeftOut();
    void recurringExtra_data();
    void recurringExtra();
    void recurringExtraFollowsTheLoan();

    void firstPaymentDateOnAndOff();
    void frequencyWithoutCalendarIsExplained();

    void solving_data();
    void solving();
    void solvingByEnter();
    void answerFollowsTheLoan();
    void staleAnswerCannotBeUsed();

private:
    // These helpers look widgets up by object name only, so renaming a control in the panel means
    // renaming it here too.
    QLineEdit *edit(const char *name) const { return m_ui->find<QLineEdit>(QLatin1String(name)); }
    QAbstractButton *button(const char *name) const
    {
        return m_ui->find<QAbstractButton>(QLatin1String(name));
    }
    QSpinBox *spin(const char *name) const { return m_ui->find<QSpinBox>(QLatin1String(name)); }
    QString text(const char *label) const
    {
        return m_ui->find<QLabel>(QLatin1String(label))->text();
    }
    // Adds by clicking Add with the mouse; the Return path is exercised in
    // oneOffExtrasAddedChangedAndRemoved.
    void addOneOff(const QString &number, const QString &amount);
    QStringList tableRows() const;

    std::unique_ptr<test::WhatIfWindow> m_ui;
};

void TestWhatIfPanel::init()
{
    m_ui = std::make_unique<test::WhatIfWindow>();
    QVERIFY(test::showActive(&m_ui->window));
}

void TestWhatIfPanel::cleanup()
{
    // Whatever was typed, nothing ever needed a message box.
    QVERIFY(m_ui->desktop.messages.isEmpty());
    // Destroys the window, and the scripted desktop after it, before the next init builds another.
    m_ui.reset();
}

void TestWhatIfPanel::addOneOff(const QString &number, const QString &amount)
{
    test::typeInto(edit("edtExtraNumber"), number);
    test::typeInto(edit("edtExtraAmount"), amount);
    QTest::mouseClick(button("btnAddExtra"), Qt::LeftButton);
}

// Each row reads as the number and the shown amount joined by a space, e.g. "6 $250.50", so one
// comparison checks the order, the merging and the money formatting together.
QStringList TestWhatIfPanel::tableRows() const
{
    auto *table = m_ui->find<QTableWidget>(QStringLiteral("tblOneOffExtras"));
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows << table->item(row, 0)->text() + u' ' + table->item(row, 1)->text();
    return rows;
}

// --- Names and keyboard paths ---------------------------------------------

// The controls a user works with, the inner parts of composite ones aside.
static QList<QWidget *> controlsOf(QWidget *panel)
{
    QList<QWidget *> controls;
    for (QWidget *widget : panel->findChildren<QWidget *>()) {
        // A widget that takes no focus cannot be reached by a user, and a table's header views
        // belong to the table.
        if (widget->focusPolicy() == Qt::NoFocus || qobject_cast<QHeaderView *>(widget))
            continue;
        // A list's pop-up (a window of its own) is part of the list.
        if (widget->window() != panel->window())
            continue;
        // The line edit inside a spin box, and any widget whose grandparent is a scroll view, such
        // as its scroll bars, are parts of that control, not controls of their own.
        if (qobject_cast<QAbstractSpinBox *>(widget->parentWidget()) ||
            qobject_cast<QAbstractScrollArea *>(widget->parentWidget()->parentWidget()))
            continue;
        controls << widget;
    }
    return controls;
}

void TestWhatIfPanel::accessibleNames()
{
    QStringList names;
    for (QWidget *control : controlsOf(m_ui->panel)) {
        // An unnamed control fails with its object name printed, so the failure says which one.
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        names << control->objectName();
    }
    // Sorted so the comparison does not depend on the order findChildren returns; a focusable
    // control added to the panel must be added to this list too, and one taken away removed from
    // it.
    names.sort();
    // Every control a user can reach is named, and none is left unnamed.
    QCOMPARE(names, (QStringList{"btnAddExtra",
                                 "btnAddRateChange",
                                 "btnChangeExtra",
                                 "btnChangeRateChange",
                                 "btnRemoveExtra",
                                 "btnRemoveRateChange",
                                 "btnSolve",
                                 "btnUseValues",
                                 "chkAcceleratedBiweekly",
                                 "chkFirstPayment",
                                 "chkStartDate",
                                 "cmbBalloon",
                                 "cmbDayCount",
                                 "cmbExtraEffect",
                                 "cmbInterestRounding",
                                 "cmbPaymentRounding",
                                 "dteFirstPayment",
                                 "dteStartDate",
                                 "edtAffordablePayment",
                                 "edtBalloon",
                                 "edtExtraAmount",
                                 "edtExtraNumber",
                                 "edtExtraPerPayment",
                                 "edtRateChangeNumber",
                                 "edtRateChangeRate",
                                 "edtRecurringExtra",
                                 "edtRoundingMultiple",
                                 "rbSolveAmount",
                                 "rbSolveCount",
                                 "rbSolveRate",
                                 "spnCompounding",
                                 "spnInterestOnly",
                                 "spnRecurringEvery",
                                 "spnRecurringFrom",
                                 "tblOneOffExtras",
                                 "tblRateChanges"}));
    // Message labels take no focus and so are not among the controls above, yet a screen reader
    // user still needs them named.
    for (const char *message :
         {"lblExtraPerPaymentMessage", "lblRecurringExtraMessage", "lblOneOffMessage",
          "lblDateNote", "lblSolveAnswer", "lblRateChangeMessage", "lblInterestOnlyMessage",
          "lblBalloonMessage", "lblBiweeklyNote", "lblConventionsMessage"})
        QVERIFY(!m_ui->find<QLabel>(QLatin1String(message))->accessibleName().isEmpty());
    // A screen reader hears a list's name, and its text as its value (Qt's
    // own interface on Linux gives the text for both: "None", "None").
    for (auto *list : m_ui->panel->findChildren<QComboBox *>()) {
        // Each combo box is checked through the accessibility interface Qt builds for it, the one
        // a screen reader reads, not only through the widget's property.
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(list);
        QCOMPARE(face->text(QAccessible::Name), list->accessibleName());
        QCOMPARE(face->text(QAccessible::Value), list->currentText());
    }
}

// An empty list is a Tab stop with no row to show the focus on: the frame
// round it says where the keyboard is.
void TestWhatIfPanel::emptyListsShowTheFocus()
{
    for (const char *name : {"tblOneOffExtras", "tblRateChanges"}) {
        auto *list = m_ui->find<QTableWidget>(QLatin1String(name));
        QCOMPARE(list->rowCount(), 0);
        const QColor highlight = list->palette().color(QPalette::Highlight);
        // The pixel read is one column in from the viewport's left edge at half its height, where
        // an empty table shows only its frame; it must be the palette's highlight while the table
        // has the focus and something else once the focus moves on.
        const auto edgeColour = [list] {
            const QImage image = list->viewport()->grab().toImage();
            return image.pixelColor(1, image.height() / 2);
        };
        list->setFocus(Qt::TabFocusReason);
        QVERIFY(list->hasFocus());
        QCOMPARE(edgeColour(), highlight);
        m_ui->find<QLineEdit>(QLatin1String("edtExtraPerPayment"))->setFocus(Qt::TabFocusReason);
        QVERIFY(edgeColour() != highlight);
    }
}

void TestWhatIfPanel::tabReachesEveryControl()
{
    // Everything enabled first: a row selected, a date set, an answer shown.
    addOneOff(QStringLiteral("3"), QStringLiteral("10"));
    m_ui->find<QTableWidget>(QStringLiteral("tblOneOffExtras"))->selectRow(0);
    QTest::mouseClick(button("chkFirstPayment"), Qt::LeftButton);
    test::typeInto(edit("edtAffordablePayment"), QStringLiteral("1000"));
    QTest::mouseClick(button("btnSolve"), Qt::LeftButton);
    test::typeInto(edit("edtRateChangeNumber"), QStringLiteral("13"));
    test::typeInto(edit("edtRateChangeRate"), QStringLiteral("7"));
    QTest::mouseClick(button("btnAddRateChange"), Qt::LeftButton);
    m_ui->find<QTableWidget>(QStringLiteral("tblRateChanges"))->selectRow(0);
    m_ui->find<QComboBox>(QStringLiteral("cmbBalloon"))->setCurrentIndex(1);
    QTest::mouseClick(button("chkStartDate"), Qt::LeftButton);
    // Index 2 is up to a multiple, which enables edtRoundingMultiple; a disabled widget is no Tab
    // stop and would be missed below.
    m_ui->find<QComboBox>(QStringLiteral("cmbPaymentRounding"))->setCurrentIndex(2);

    QSet<QWidget *> reached;
    QWidget *start = edit("edtExtraPerPayment");
    start->setFocus(Qt::TabFocusReason);
    // Up to 60 Tabs: enough for one round of the panel's controls, while a Tab order that never
    // comes back to the start ends here and fails the check below instead of looping forever.
    for (int step = 0; step < 60; ++step) {
        reached.insert(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == start)
            break;
    }
    QCOMPARE(QApplication::focusWidget(), start);
    // Every control from controlsOf must have held the focus at some point of the round.
    for (QWidget *control : controlsOf(m_ui->panel)) {
        // Of the radio buttons Tab reaches the checked one; arrows the others.
        if (qobject_cast<QRadioButton *>(control) &&
            !static_cast<QRadioButton *>(control)->isChecked())
            continue;
        QVERIFY2(reached.contains(control), qPrintable(control->objectName()));
    }
    // Arrow keys move the check within the radio group: Down from the number of payments checks
    // the interest rate.
    auto *count = m_ui->find<QRadioButton>(QStringLiteral("rbSolveCount"));
    count->setFocus(Qt::TabFocusReason);
    QTest::keyClick(count, Qt::Key_Down);
    QVERIFY(m_ui->find<QRadioButton>(QStringLiteral("rbSolveRate"))->isChecked());
}

void TestWhatIfPanel::mnemonics_data()
{
    // "focused" is the object name expected to hold the focus after Alt plus the key. A group's
    // mnemonic lands on its first field (Alt+X) or, for the solve group, on its checked radio
    // button, rbSolveCount by default; a radio button's own mnemonic focuses that button.
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("focused");

    QTest::newRow("Alt+X: the extras group") << Qt::Key_X << "edtExtraPerPayment";
    QTest::newRow("Alt+Y: extra per payment") << Qt::Key_Y << "edtExtraPerPayment";
    QTest::newRow("Alt+G: recurring extra") << Qt::Key_G << "edtRecurringExtra";
    QTest::newRow("Alt+V: recurring every") << Qt::Key_V << "spnRecurringEvery";
    QTest::newRow("Alt+P: recurring from payment") << Qt::Key_P << "spnRecurringFrom";
    QTest::newRow("Alt+M: payment number") << Qt::Key_M << "edtExtraNumber";
    QTest::newRow("Alt+T: amount") << Qt::Key_T << "edtExtraAmount";
    QTest::newRow("Alt+L: the list") << Qt::Key_L << "tblOneOffExtras";
    QTest::newRow("Alt+F: first payment") << Qt::Key_F << "chkFirstPayment";
    QTest::newRow("Alt+S: the solve group's chosen unknown") << Qt::Key_S << "rbSolveCount";
    QTest::newRow("Alt+D: payment I can afford") << Qt::Key_D << "edtAffordablePayment";
    QTest::newRow("Alt+N: number of payments") << Qt::Key_N << "rbSolveCount";
    QTest::newRow("Alt+I: interest rate") << Qt::Key_I << "rbSolveRate";
    QTest::newRow("Alt+B: amount borrowed") << Qt::Key_B << "rbSolveAmount";
}

void TestWhatIfPanel::mnemonics()
{
    QFETCH(Qt::Key, key);
    QFETCH(QString, focused);

    // From a control of another group, so that the key has to move the focus.
    QWidget *from = focused == u"chkFirstPayment"
                        ? edit("edtAffordablePayment")
                        : static_cast<QWidget *>(button("chkFirstPayment"));
    from->setFocus(Qt::OtherFocusReason);
    // Mnemonics are resolved through the active window, which init made active, so the key reaches
    // the panel even though it is sent to another control.
    QTest::keyClick(from, key, Qt::AltModifier);
    // Compared by object name so that a failure shows where the focus went.
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
}

// --- Extra payments ---------------------------------------------------------

void TestWhatIfPanel::extraPerPayment_data()
{
    // perPayment is in cents. Worked: "0.125" is 12.5 cents, which rounds half up to 13; "1,250"
    // is 125000; "$1,234.50" is 123450. The message column holds part of the label's text, empty
    // when no message is expected.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Cents>("perPayment");
    QTest::addColumn<QString>("message");

    QTest::newRow("an amount") << "125.50" << Cents{12550} << "";
    QTest::newRow("grouped") << "1,250" << Cents{125000} << "";
    QTest::newRow("a third decimal rounds half up") << "0.125" << Cents{13} << "";
    QTest::newRow("negative is refused")
        << "-10" << Cents{0} << "An extra payment cannot be negative.";
    QTest::newRow("words are refused") << "ten" << Cents{0} << "\"ten\"";
    // On the way, "1.2" was an amount; once refused, nothing is paid.
    QTest::newRow("two decimal points are refused") << "1.2.3" << Cents{0} << "\"1.2.3\"";
    // Typed on the way: "1", "1e3"; neither the 1 nor the 1,000 stays in effect.
    QTest::newRow("an exponent is refused") << "1e308" << Cents{0} << "Type 1,000.50 or 1000.50.";
    QTest::newRow("too large is refused")
        << "99999999999999999999" << Cents{0} << "too large an amount";
    QTest::newRow("a misplaced group separator is refused")
        << "1,5" << Cents{0} << "\"1,5\" is not an amount of money. Type 1,000.50 or 1000.50.";
    QTest::newRow("the currency form is read") << "$1,234.50" << Cents{123450} << "";
}

void TestWhatIfPanel::extraPerPayment()
{
    QFETCH(QString, typed);
    QFETCH(Cents, perPayment);
    QFETCH(QString, message);

    // extras() is read from the panel while extrasSent is what the signal carried, so both the
    // panel's state and what it passed on are checked.
    test::typeInto(edit("edtExtraPerPayment"), typed);
    QCOMPARE(m_ui->panel->extras().perPayment, perPayment);
    if (message.isEmpty()) {
        QCOMPARE(text("lblExtraPerPaymentMessage"), QString());
        QVERIFY(!m_ui->extrasSent.isEmpty());
        QCOMPARE(m_ui->extrasSent.last().perPayment, perPayment);
    } else {
        QVERIFY2(text("lblExtraPerPaymentMessage").contains(message),
                 qPrintable(text("lblExtraPerPaymentMessage")));
        QVERIFY2(text("lblExtraPerPaymentMessage")
                     .contains(QStringLiteral("until the entry is corrected")),
                 qPrintable(text("lblExtraPerPaymentMessage")));
        // Nothing refused was ever passed on, and a refused entry ends with no extra.
        for (const ExtraPayments &sent : std::as_const(m_ui->extrasSent))
            QVERIFY(sent.perPayment >= 0);
        if (!m_ui->extrasSent.isEmpty())
            QCOMPARE(m_ui->extrasSent.last().perPayment, Cents{0});
    }
    // The field keeps what was typed, for the user to put right.
    QCOMPARE(edit("edtExtraPerPayment")->text(), typed);
}

void TestWhatIfPanel::refusedExtraPaysNothing()
{
    // The 40 typed first is not kept while the field holds a refused entry:
    // the schedule must not use a figure the field no longer shows.
    test::typeInto(edit("edtExtraPerPayment"), QStringLiteral("40"));
    // Each keystroke may send; only the last emission is what the schedule would use, here 40 as
    // 4000 cents.
    QCOMPARE(m_ui->extrasSent.last().perPayment, Cents{4000});
    test::typeInto(edit("edtExtraPerPayment"), QStringLiteral("-5"));
    QCOMPARE(m_ui->panel->extras().perPayment, Cents{0});
    QCOMPARE(m_ui->extrasSent.last().perPayment, Cents{0});
    QCOMPARE(text("lblExtraPerPaymentMessage"),
             QStringLiteral("An extra payment cannot be negative. No extra is paid with each "
                            "payment until the entry is corrected."));
    // Mended, it is paid again.
    test::typeInto(edit("edtExtraPerPayment"), QStringLiteral("40"));
    QCOMPARE(m_ui->extrasSent.last().perPayment, Cents{4000});
    // An empty field is no extra.
    test::typeInto(edit("edtExtraPerPayment"), QString());
    QCOMPARE(m_ui->extrasSent.last().perPayment, Cents{0});
    // An empty field counts as no extra at all: with nothing else set, extras() is empty and no
    // message is shown.
    QVERIFY(m_ui->panel->extras().isEmpty());
    QCOMPARE(text("lblExtraPerPaymentMessage"), QString());
}

void TestWhatIfPanel::oneOffExtrasAddedChangedAndRemoved()
{
    // By keyboard: Enter in the number goes on to the amount, Enter there adds.
    auto *number = edit("edtExtraNumber");
    test::typeInto(number, QStringLiteral("12"));
    QTest::keyClick(number, Qt::Key_Return);
    // Return in the number field only moves on; nothing is added until Return in the amount.
    QCOMPARE(QApplication::focusWidget(), edit("edtExtraAmount"));
    QTest::keyClicks(edit("edtExtraAmount"), QStringLiteral("1000"));
    QTest::keyClick(edit("edtExtraAmount"), Qt::Key_Return);
    // Worked: 1000 typed becomes 100000 cents for payment 12. After adding, the number field is
    // cleared and takes the focus back, ready for the next extra.
    QCOMPARE(m_ui->extrasSent.last().oneOffs, (QList<OneOffExtra>{{12, 100000}}));
    QCOMPARE(number->text(), QString());
    QCOMPARE(QApplication::focusWidget(), number);

    // By mouse; the list keeps payment order.
    addOneOff(QStringLiteral("6"), QStringLiteral("250.5"));
    // "250.5" shows as $250.50, and payment 6 sorts before 12 though it was added second.
    QCOMPARE(tableRows(), (QStringList{"6 $250.50", "12 $1,000.00"}));
    QCOMPARE(m_ui->extrasSent.last().oneOffs, (QList<OneOffExtra>{{6, 25050}, {12, 100000}}));
    // Typing into the number and amount fields sends nothing; each of the two adds sent once.
    QCOMPARE(m_ui->extrasSent.size(), 2);

    // Selecting a row by keyboard puts it in the fields; Change replaces it.
    auto *table = m_ui->find<QTableWidget>(QStringLiteral("tblOneOffExtras"));
    table->setFocus(Qt::TabFocusReason);
    // Home selects the first row, which fills both fields with it; the amount comes back in edit
    // form, without the dollar sign or grouping.
    QTest::keyClick(table, Qt::Key_Home);
    QCOMPARE(number->text(), QStringLiteral("6"));
    QCOMPARE(edit("edtExtraAmount")->text(), QStringLiteral("250.50"));
    test::typeInto(number, QStringLiteral("24"));
    test::typeInto(edit("edtExtraAmount"), QStringLiteral("300"));
    QTest::mouseClick(button("btnChangeExtra"), Qt::LeftButton);
    // Change replaced the row for payment 6 with 24, which now sorts after 12.
    QCOMPARE(tableRows(), (QStringList{"12 $1,000.00", "24 $300.00"}));
    QCOMPARE(m_ui->extrasSent.last().oneOffs, (QList<OneOffExtra>{{12, 100000}, {24, 30000}}));

    // Delete on the list removes the selected row.
    table->setFocus(Qt::TabFocusReason);
    table->selectRow(0);
    QTest::keyClick(table, Qt::Key_Delete);
    QCOMPARE(tableRows(), (QStringList{"24 $300.00"}));
    // After the delete the remaining row is the selected one, and its values fill the fields.
    QCOMPARE(number->text(), QStringLiteral("24"));
    QCOMPARE(edit("edtExtraAmount")->text(), QStringLiteral("300.00"));
    QCOMPARE(m_ui->extrasSent.last().oneOffs, (QList<OneOffExtra>{{24, 30000}}));
    // Alt+R is the button's mnemonic.
    QTest::keyClick(table, Qt::Key_R, Qt::AltModifier);
    // QTRY polls because the mnemonic's click arrives a moment after the key, so the table empties
    // only then.
    QTRY_COMPARE(tableRows(), QStringList());
    QVERIFY(m_ui->extrasSent.last().oneOffs.isEmpty());
    // With no rows nothing is selected, so Remove and Change are disabled.
    QVERIFY(!button("btnRemoveExtra")->isEnabled());
    QVERIFY(!button("btnChangeExtra")->isEnabled());
    QCOMPARE(text("lblOneOffMessage"), QString());
}

void TestWhatIfPanel::oneOffExtraRefused_data()
{
    // The default loan has 360 payments, so 1 to 360 are the valid numbers. "focused" names the
    // field expected to take the focus after the refusal: the number field for a fault in the
    // number, the amount field otherwise.
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focused");

    QTest::newRow("payment 0") << "0"
                               << "10"
                               << "There is no payment 0: the loan has payments 1 to 360."
                               << "edtExtraNumber";
    QTest::newRow("after the last payment")
        << "361"
        << "10"
        << "There is no payment 361: the loan has payments 1 to 360."
        << "edtExtraNumber";
    QTest::newRow("a negative payment number")
        << "-1"
        << "10"
        << "There is no payment -1: the loan has payments 1 to 360."
        << "edtExtraNumber";
    QTest::newRow("no number") << ""
                               << "10"
                               << "Type the number of the payment that carries the extra."
                               << "edtExtraNumber";
    QTest::newRow("words for a number")
        << "twelve"
        << "10"
        << "\"twelve\" is not a payment number. Type a whole number from 1 to 360."
        << "edtExtraNumber";
    QTest::newRow("a fraction for a number")
        << "1.5"
        << "10"
        << "\"1.5\" is not a payment number. Type a whole number from 1 to 360."
        << "edtExtraNumber";
    QTest::newRow("a negative amount") << "12"
                                       << "-5"
                                       << "An extra payment cannot be negative."
                                       << "edtExtraAmount";
    QTest::newRow("words for an amount") << "12"
                                         << "lots"
                                         << "\"lots\""
                                         << "edtExtraAmount";
    QTest::newRow("no amount") << "12"
                               << ""
                               << "Type the amount of the extra payment."
                               << "edtExtraAmount";
}

void TestWhatIfPanel::oneOffExtraRefused()
{
    QFETCH(QString, number);
    QFETCH(QString, amount);
    QFETCH(QString, message);
    QFETCH(QString, focused);

    // A valid extra goes in first, so the refusal is checked against a list that already holds a
    // row, and the count of emissions taken after it must not grow.
    addOneOff(QStringLiteral("2"), QStringLiteral("50"));
    const qsizetype sent = m_ui->extrasSent.size();
    addOneOff(number, amount);
    QVERIFY2(text("lblOneOffMessage").contains(message), qPrintable(text("lblOneOffMessage")));
    QCOMPARE(tableRows(), QStringList{"2 $50.00"});
    QCOMPARE(m_ui->extrasSent.size(), sent);
    // The field at fault has the focus, its text kept for mending.
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    // The number field keeps what was typed even when the fault was in the amount.
    QCOMPARE(edit("edtExtraNumber")->text(), number);

    // Mended, it goes in and the message goes.
    addOneOff(QStringLiteral("3"), QStringLiteral("7"));
    QCOMPARE(text("lblOneOffMessage"), QString());
    // 50 for payment 2 and 7 for payment 3 are 5000 and 700 cents.
    QCOMPARE(m_ui->extrasSent.last().oneOffs, (QList<OneOffExtra>{{2, 5000}, {3, 700}}));
}

void TestWhatIfPanel::extrasBeyondAShorterLoanAreLeftOut()
{
    addOneOff(QStringLiteral("100"), QStringLiteral("10"));
    addOneOff(QStringLiteral("300"), QStringLiteral("20"));
    // The loan drops to 240 payments: the extra at 300 is no longer passed on, while the one at
    // 100 still is.
    m_ui->panel->setLoan({100000, Frequency::Monthly, 240, 8.75});
    QCOMPARE(m_ui->extrasSent.last().oneOffs, (QList<OneOffExtra>{{100, 1000}}));
    QCOMPARE(
        text("lblOneOffMessage"),
        QStringLiteral("This loan has 240 payments: the extras after payment 240 are left out."));
    // Still listed, and back when the loan is long enough again.
    QCOMPARE(tableRows(), (QStringList{"100 $10.00", "300 $20.00"}));
    m_ui->panel->setLoan(test::defaultLoan());
    // Back on 360 payments the extra at 300 is passed on again and the message clears.
    QCOMPARE(m_ui->extrasSent.last().oneOffs, (QList<OneOffExtra>{{100, 1000}, {300, 2000}}));
    QCOMPARE(text("lblOneOffMessage"), QString());

    // A loan with no payments takes none.
    m_ui->panel->setLoan({100000, Frequency::Monthly, 0, 8.75});
    QVERIFY(m_ui->extrasSent.last().oneOffs.isEmpty());
    addOneOff(QStringLiteral("1"), QStringLiteral("1"));
    QCOMPARE(text("lblOneOffMessage"),
             QStringLiteral("There is no loan to add an extra payment to."));
}

void TestWhatIfPanel::recurringExtra_data()
{
    // RecurringExtra compares as amount in cents, every, from: "500" on the monthly default loan
    // gives {50000, 12, 1}, once a year from payment 1.
    QTest::addColumn<QString>("typed");
    // Typed into the spin boxes; empty leaves them as they are.
    QTest::addColumn<QString>("every");
    QTest::addColumn<QString>("from");
    QTest::addColumn<RecurringExtra>("passedOn");
    QTest::addColumn<QString>("message");

    QTest::newRow("once a year from the first payment by default")
        << "500"
        << ""
        << "" << RecurringExtra{50000, 12, 1} << "";
    QTest::newRow("every third payment from payment 2") << "25.50"
                                                        << "3"
                                                        << "2" << RecurringExtra{2550, 3, 2} << "";
    QTest::newRow("from the last payment") << "1,000"
                                           << "1"
                                           << "360" << RecurringExtra{100000, 1, 360} << "";
    // 0 is taken as no recurring extra rather than refused, so no message is shown.
    QTest::newRow("zero is none") << "0"
                                  << "4"
                                  << "" << RecurringExtra{} << "";
    QTest::newRow("words are refused")
        << "ten"
        << ""
        << "" << RecurringExtra{} << "\"ten\" is not an amount of money. Type 1,000.50 or 1000.50.";
    QTest::newRow("negative is refused")
        << "-5"
        << ""
        << "" << RecurringExtra{} << "An extra payment cannot be negative.";
    QTest::newRow("from after the last payment is left out")
        << "100"
        << ""
        << "361" << RecurringExtra{}
        << "There is no payment number 361; the loan has payments 1 to 360.";
}

void TestWhatIfPanel::recurringExtra()
{
    QFETCH(QString, typed);
    QFETCH(QString, every);
    QFETCH(QString, from);
    QFETCH(RecurringExtra, passedOn);
    QFETCH(QString, message);

    // Beside a per-payment extra, which it leaves as it is.
    test::typeInto(edit("edtExtraPerPayment"), QStringLiteral("10"));
    // The spin boxes are set before the amount, so the last emission, from typing the amount,
    // carries every and from with it.
    if (!every.isEmpty())
        test::typeInto(spin("spnRecurringEvery"), every);
    if (!from.isEmpty())
        test::typeInto(spin("spnRecurringFrom"), from);
    test::typeInto(edit("edtRecurringExtra"), typed);

    QCOMPARE(m_ui->panel->extras().recurring, passedOn);
    QCOMPARE(m_ui->extrasSent.last().recurring, passedOn);
    QCOMPARE(m_ui->extrasSent.last().perPayment, Cents{1000});
    // Nothing refused was ever passed on.
    for (const ExtraPayments &sent : std::as_const(m_ui->extrasSent))
        QVERIFY(sent.recurring.amount >= 0);
    if (message.isEmpty())
        QCOMPARE(text("lblRecurringExtraMessage"), QString());
    else
        QCOMPARE(text("lblRecurringExtraMessage"),
                 message +
                     QStringLiteral(" No recurring extra is paid until the entry is corrected."));
    QCOMPARE(edit("edtRecurringExtra")->text(), typed);
}

void TestWhatIfPanel::recurringExtraFollowsTheLoan()
{
    auto *every = spin("spnRecurringEvery");
    test::typeInto(edit("edtRecurringExtra"), QStringLiteral("100"));
    // From payment 300 on the 360-payment default loan: 100 typed is sent as 10000 cents every 12
    // payments.
    test::typeInto(spin("spnRecurringFrom"), QStringLiteral("300"));
    QCOMPARE(m_ui->extrasSent.last().recurring, (RecurringExtra{10000, 12, 300}));

    // A shorter loan never reaches payment 300; the longer one again does.
    m_ui->panel->setLoan({100000, Frequency::Monthly, 240, 8.75});
    QCOMPARE(m_ui->extrasSent.last().recurring, RecurringExtra{});
    QVERIFY2(text("lblRecurringExtraMessage").contains(u"no payment number 300"),
             qPrintable(text("lblRecurringExtraMessage")));
    m_ui->panel->setLoan(test::defaultLoan());
    QCOMPARE(m_ui->extrasSent.last().recurring, (RecurringExtra{10000, 12, 300}));
    QCOMPARE(text("lblRecurringExtraMessage"), QString());

    // "Once a year" follows the frequency...
    m_ui->panel->setLoan({100000, Frequency::Weekly, 360, 8.75});
    QCOMPARE(every->value(), 52);
    QCOMPARE(m_ui->extrasSent.last().recurring, (RecurringExtra{10000, 52, 300}));
    // ...until the user chooses another interval, by the arrow keys here.
    every->setFocus(Qt::TabFocusReason);
    // One Up takes every to 53; since the user chose it, the later monthly loan keeps 53 instead
    // of going back to 12.
    QTest::keyClick(every, Qt::Key_Up);
    QCOMPARE(m_ui->extrasSent.last().recurring, (RecurringExtra{10000, 53, 300}));
    m_ui->panel->setLoan(test::defaultLoan());
    QCOMPARE(every->value(), 53);
    QCOMPARE(m_ui->extrasSent.last().recurring, (RecurringExtra{10000, 53, 300}));

    // The spin boxes keep to their ranges whatever is typed.
    test::typeInto(every, QStringLiteral("5000"));
    QVERIFY(every->value() <= 1000);
    QCOMPARE(m_ui->extrasSent.last().recurring.every, every->value());
    // Likewise 0 lies below the first payment; from is never sent below 1.
    test::typeInto(spin("spnRecurringFrom"), QStringLiteral("0"));
    QVERIFY(m_ui->extrasSent.last().recurring.from >= 1);
}

// --- The first payment date -------------------------------------------------

void TestWhatIfPanel::firstPaymentDateOnAndOff()
{
    auto *check = m_ui->find<QCheckBox>(QStringLiteral("chkFirstPayment"));
    auto *date = m_ui->find<QDateEdit>(QStringLiteral("dteFirstPayment"));
    // With the box unticked there is no first payment date and its edit is disabled.
    QVERIFY(!m_ui->panel->firstPaymentDate().isValid());
    QVERIFY(!date->isEnabled());

    check->setFocus(Qt::TabFocusReason);
    QTest::keyClick(check, Qt::Key_Space);
    QVERIFY(date->isEnabled());
    // Ticking sends exactly once, with the date the edit already shows.
    QCOMPARE(m_ui->datesSent.size(), 1);
    QCOMPARE(m_ui->datesSent.last(), date->date());

    QTest::keyClick(check, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), date);
    // Each full section moves on to the next.
    QTest::keyClicks(date, QStringLiteral("20250131"));
    QCOMPARE(m_ui->panel->firstPaymentDate(), QDate(2025, 1, 31));
    QCOMPARE(m_ui->datesSent.last(), QDate(2025, 1, 31));
    QCOMPARE(text("lblDateNote"), QString());

    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(!date->isEnabled());
    // Unticking sends an invalid date, which stands for no first payment date.
    QVERIFY(!m_ui->datesSent.last().isValid());
    QVERIFY(!m_ui->panel->firstPaymentDate().isValid());
    // The date stays in the edit for the next time.
    const qsizetype sent = m_ui->datesSent.size();
    QTest::mouseClick(check, Qt::LeftButton);
    // Ticking again sends once more, with 31 January 2025 kept in the edit from before.
    QCOMPARE(m_ui->datesSent.size(), sent + 1);
    QCOMPARE(m_ui->datesSent.last(), QDate(2025, 1, 31));
}

void TestWhatIfPanel::frequencyWithoutCalendarIsExplained()
{
    QTest::mouseClick(button("chkFirstPayment"), Qt::LeftButton);
    // For Daily 360 and Constant the note names the frequency; a Bimonthly loan gets no note.
    m_ui->panel->setLoan({100000, Frequency::Daily360, 360, 8.75});
    QVERIFY2(text("lblDateNote").contains(QStringLiteral("Daily 360")),
             qPrintable(text("lblDateNote")));
    m_ui->panel->setLoan({100000, Frequency::Constant, 360, 8.75});
    QVERIFY2(text("lblDateNote").contains(QStringLiteral("Constant")),
             qPrintable(text("lblDateNote")));
    m_ui->panel->setLoan({100000, Frequency::Bimonthly, 360, 8.75});
    QCOMPARE(text("lblDateNote"), QString());
    // Without a date there is nothing to explain.
    m_ui->panel->setLoan({100000, Frequency::Daily360, 360, 8.75});
    QTest::mouseClick(button("chkFirstPayment"), Qt::LeftButton);
    QCOMPARE(text("lblDateNote"), QString());
}

// --- Solve for --------------------------------------------------------------

void TestWhatIfPanel::solving_data()
{
    // value is the figure Use values should send, compared as a double; said holds pieces of the
    // answer text, each of which must appear in it.
    QTest::addColumn<LoanInputs>("loan");
    QTest::addColumn<QString>("unknown");
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QString>("value"); // empty: nothing to use
    QTest::addColumn<QStringList>("said");

    // The unknown's own input is given a value it could not have, to show
    // that it plays no part.
    QTest::newRow("count: 1,000.00 a month on 100,000.00")
        << LoanInputs{100000, Frequency::Monthly, 0, 8.75} << "rbSolveCount"
        << "1,000"
        << "180" << QStringList{"in 180 payments (15.00 years)", "the last one is $796.09"};
    // At a rate of 0, 25,000.00 / 300.00 = 83.33, so 84 payments; the last is 25,000.00 − 83 ×
    // 300.00 = 100.00.
    QTest::newRow("count at a rate of 0")
        << LoanInputs{25000, Frequency::Monthly, 360, 0} << "rbSolveCount"
        << "300"
        << "84" << QStringList{"in 84 payments (7.00 years)", "the last one is $100.00"};
    // 502 biweekly payments at 26 a year are 502 / 26 = 19.31 years.
    QTest::newRow("count, biweekly")
        << LoanInputs{200000, Frequency::Biweekly, 360, 6.5} << "rbSolveCount"
        << "700"
        << "502" << QStringList{"in 502 payments (19.31 years)", "the last one is $512.08"};
    QTest::newRow("count where the cents need more than the formula")
        << LoanInputs{100000, Frequency::Monthly, 360, 8.75} << "rbSolveCount"
        << "729.18"
        << "1506"
        << QStringList{"in 1,506 payments", "the last one is $490.91",
                       "formula gives 1,502 payments"};
    // One annual payment covers 5,000.00 plus a year's interest at 5%: 5,000.00 × 1.05 = 5,250.00,
    // less than the 6,000.00 offered.
    QTest::newRow("count: one payment is enough")
        << LoanInputs{5000, Frequency::Annually, 30, 5} << "rbSolveCount"
        << "6000"
        << "1" << QStringList{"in 1 payment (1.00 years)", "the last one is $5,250.00"};
    // 729.17 is exactly the first month's interest worked out above, so no principal is ever
    // repaid and there is no value to use.
    QTest::newRow("count: the interest is never covered")
        << LoanInputs{100000, Frequency::Monthly, 360, 8.75} << "rbSolveCount"
        << "729.17"
        << ""
        << QStringList{"does not cover the first period's interest of $729.17", "never repaid"};
    QTest::newRow("count: a payment of 0")
        << LoanInputs{100000, Frequency::Monthly, 360, 8.75} << "rbSolveCount"
        << "0"
        << "" << QStringList{"$0.00 repays nothing"};

    QTest::newRow("rate: the default loan's payment")
        << LoanInputs{100000, Frequency::Monthly, 360, -1} << "rbSolveRate"
        << "786.70"
        << "8.750" << QStringList{"360 payments of $786.70 repay $100,000.00", "8.750%"};
    // Rates are answered to three decimals, and Use values sends that rounded figure, 7.420 here.
    QTest::newRow("rate: five years monthly")
        << LoanInputs{20000, Frequency::Monthly, 60, 0} << "rbSolveRate"
        << "400"
        << "7.420" << QStringList{"annual rate of 7.420%"};
    QTest::newRow("rate: weekly") << LoanInputs{50000, Frequency::Weekly, 260, 0} << "rbSolveRate"
                                  << "220"
                                  << "5.488" << QStringList{"annual rate of 5.488%"};
    // 12 payments of 1,000.00 are exactly 12,000.00, so the rate is 0; in the row after next,
    // 999.99 × 12 = 11,999.88 falls short, which only a negative rate could give.
    QTest::newRow("rate: payments that only repay the amount")
        << LoanInputs{12000, Frequency::Monthly, 12, 5} << "rbSolveRate"
        << "1000"
        << "0.000" << QStringList{"annual rate of 0.000%"};
    // No rate of three decimals gives exactly 786.71, so the answer offers 8.750% and says its
    // payment is 786.70.
    QTest::newRow("rate: no three decimals give the payment")
        << LoanInputs{100000, Frequency::Monthly, 360, 8.75} << "rbSolveRate"
        << "786.71"
        << "8.750" << QStringList{"exactly $786.71", "at 8.750% the payment is $786.70"};
    QTest::newRow("rate: payments short of the amount")
        << LoanInputs{12000, Frequency::Monthly, 12, 5} << "rbSolveRate"
        << "999.99"
        << "" << QStringList{"negative rate"};
    QTest::newRow("rate: a loan without payments")
        << LoanInputs{12000, Frequency::Monthly, 0, 5} << "rbSolveRate"
        << "100"
        << "" << QStringList{"at least one payment"};

    QTest::newRow("amount: the default loan's payment")
        << LoanInputs{-1, Frequency::Monthly, 360, 8.75} << "rbSolveAmount"
        << "786.70"
        << "99999.95" << QStringList{"repay $99,999.95"};
    // At a rate of 0 the amount is simply 48 × 250.00 = 12,000.00.
    QTest::newRow("amount at a rate of 0")
        << LoanInputs{0, Frequency::Monthly, 48, 0} << "rbSolveAmount"
        << "250"
        << "12000.00" << QStringList{"repay $12,000.00"};
    QTest::newRow("amount: ten years weekly")
        << LoanInputs{0, Frequency::Weekly, 520, 5.25} << "rbSolveAmount"
        << "150"
        << "60659.92" << QStringList{"520 payments of $150.00 at an annual rate of 5.250%"};
    QTest::newRow("amount: thirty years annually")
        << LoanInputs{0, Frequency::Annually, 30, 4} << "rbSolveAmount"
        << "12,000"
        << "207504.40" << QStringList{"repay $207,504.40"};
    QTest::newRow("amount: a negative payment")
        << LoanInputs{0, Frequency::Monthly, 360, 8.75} << "rbSolveAmount"
        << "-5"
        << "" << QStringList{"repays nothing"};

    QTest::newRow("no payment typed")
        << LoanInputs{100000, Frequency::Monthly, 360, 8.75} << "rbSolveCount"
        << ""
        << "" << QStringList{"Type the payment you can afford."};
    QTest::newRow("words for the payment")
        << LoanInputs{100000, Frequency::Monthly, 360, 8.75} << "rbSolveRate"
        << "much"
        << "" << QStringList{"\"much\""};
}

void TestWhatIfPanel::solving()
{
    QFETCH(LoanInputs, loan);
    QFETCH(QString, unknown);
    QFETCH(QString, payment);
    QFETCH(QString, value);
    QFETCH(QStringList, said);

    // The loan is set first, so choosing the unknown and solving work on it; the row's impossible
    // value for the unknown must not matter.
    m_ui->panel->setLoan(loan);
    QTest::mouseClick(button(qPrintable(unknown)), Qt::LeftButton);
    test::typeInto(edit("edtAffordablePayment"), payment);
    QTest::mouseClick(button("btnSolve"), Qt::LeftButton);

    const QString answer = text("lblSolveAnswer");
    for (const QString &words : said)
        QVERIFY2(answer.contains(words), qPrintable(answer));
    // Use values is enabled only when there is a value; clicking it while disabled must send
    // nothing, which the empty-value branch checks.
    QCOMPARE(button("btnUseValues")->isEnabled(), !value.isEmpty());
    QTest::mouseClick(button("btnUseValues"), Qt::LeftButton);
    if (value.isEmpty()) {
        QVERIFY(m_ui->valuesSent.isEmpty());
        return;
    }
    // The radio button clicked decides which loan field the value is for.
    const LoanField field = unknown == u"rbSolveCount"  ? LoanField::Count
                            : unknown == u"rbSolveRate" ? LoanField::Rate
                                                        : LoanField::Amount;
    QCOMPARE(m_ui->valuesSent.size(), 1);
    QCOMPARE(m_ui->valuesSent.last().first, field);
    QCOMPARE(m_ui->valuesSent.last().second, value.toDouble());
}

void TestWhatIfPanel::solvingByEnter()
{
    auto *affordable = edit("edtAffordablePayment");
    test::typeInto(affordable, QStringLiteral("1000"));
    // Return in the affordable field solves, with the number of payments chosen by default, so
    // 1,000.00 on the default loan gives 180 as in solving.
    QTest::keyClick(affordable, Qt::Key_Return);
    QVERIFY2(text("lblSolveAnswer").contains(QStringLiteral("in 180 payments")),
             qPrintable(text("lblSolveAnswer")));
    // Alt+U uses the answer (a button's mnemonic clicks it a moment later).
    QTest::keyClick(affordable, Qt::Key_U, Qt::AltModifier);
    QTRY_COMPARE(m_ui->valuesSent.size(), 1);
    QCOMPARE(m_ui->valuesSent.last().second, 180.0);

    // Alt+B chooses the amount, Alt+O solves again.
    QTest::keyClick(affordable, Qt::Key_B, Qt::AltModifier);
    // Alt+B moved the focus to rbSolveAmount, so Alt+O is sent to whichever widget holds it now.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY2(text("lblSolveAnswer").contains(QStringLiteral("repay $127,113.19")),
                 qPrintable(text("lblSolveAnswer")));
}

void TestWhatIfPanel::answerFollowsTheLoan()
{
    test::typeInto(edit("edtAffordablePayment"), QStringLiteral("1000"));
    QTest::mouseClick(button("btnSolve"), Qt::LeftButton);
    // valueText holds the answer as text, here the count 180.
    QCOMPARE(m_ui->panel->answer().valueText, QStringLiteral("180"));
    // A new loan from the main window: the answer is for that loan.
    m_ui->panel->setLoan({50000, Frequency::Monthly, 360, 8.75});
    // Setting a loan solves again with the same payment and unknown: 50,000.00 at 1,000.00 a month
    // takes 63 payments.
    QVERIFY2(text("lblSolveAnswer").contains(QStringLiteral("in 63 payments")),
             qPrintable(text("lblSolveAnswer")));
    QVERIFY2(text("lblSolveAnswer").contains(QStringLiteral("the last one is $418.09")),
             qPrintable(text("lblSolveAnswer")));
    QTest::mouseClick(button("btnUseValues"), Qt::LeftButton);
    // Use values sends 63, the answer for the new loan, not the 180 solved before.
    QCOMPARE(m_ui->valuesSent.last().second, 63.0);
}

void TestWhatIfPanel::staleAnswerCannotBeUsed()
{
    auto *affordable = edit("edtAffordablePayment");
    test::typeInto(affordable, QStringLiteral("1000"));
    QTest::mouseClick(button("btnSolve"), Qt::LeftButton);
    QVERIFY(button("btnUseValues")->isEnabled());
    // Another payment typed: the answer is gone until solved again.
    QTest::keyClick(affordable, Qt::Key_0);
    QVERIFY(!button("btnUseValues")->isEnabled());
    QCOMPARE(text("lblSolveAnswer"), QString());
    QTest::mouseClick(button("btnSolve"), Qt::LeftButton);
    // Solving again on 10,000.00 enables the button once more.
    QVERIFY(button("btnUseValues")->isEnabled());
    // Another unknown chosen: the same.
    QTest::mouseClick(button("rbSolveAmount"), Qt::LeftButton);
    QVERIFY(!button("btnUseValues")->isEnabled());
    QCOMPARE(text("lblSolveAnswer"), QString());
    // Clicking the disabled button sends no value.
    QTest::mouseClick(button("btnUseValues"), Qt::LeftButton);
    QVERIFY(m_ui->valuesSent.isEmpty());
}

NORVALE_TEST_MAIN(TestWhatIfPanel)
#include "tst_WhatIfPanel.moc"
