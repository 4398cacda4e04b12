// The what-if panel as a user meets it in the schedule window's scroll area:
// the mouse wheel passing over its boxes, a payment given a second extra, an
// extra the shortened loan never reaches, a solved value put to use, the
// controls staying where they were clicked, and a whole date typed at once.
#include "tests/support/TestMain.h"
#include "tests/support/Wheel.h"
#include "tests/windows/whatif/WhatIfTestWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>

#include <memory>

using namespace norvale;
using schedule::Cents;
using schedule::OneOffExtra;

// Runs the what-if panel through a QtTest suite in a freshly built test window, with the panel
// moved into a scroll area shorter than itself. Each test finds controls by object name, drives
// them with clicks, typing and wheel turns, and then checks both the widgets and what the window
// recorded from the panel: dates, extras, used values and message boxes. An answer to a question
// box must be queued on the test desktop before the action that asks it. The window, and with it
// the scroll area, lives only from init() to cleanup().
class TestWhatIfPanelInUse : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void wheelScrollsPastUnfocusedBoxes();
    void focusedBoxTakesTheWheel();
    void wheelPassesOverTheRecurringBoxes();

    void secondExtraForAPayment_data();
    void secondExtraForAPayment();
    void changedOntoAnotherRowsPayment();
    void extrasAfterTheEndAreNotReached();

    void usedAnswerSaysWhatWasApplied();
    void answerWithExtrasSaysItIgnoresThem();
    void controlsStayWhereTheyWereClicked();
    void panelNarrowsWithTheSplitter();

    void wholeDateTypedOverTheSelection_data();
    void wholeDateTypedOverTheSelection();

private:
    // The type defaults to QWidget. The object name is passed to the window's lookup as Latin-1.
    template <typename Widget = QWidget> Widget *find(const char *name) const
    {
        return m_ui->find<Widget>(QLatin1String(name));
    }
    // Dereferences the lookup at once, so the named label must exist.
    QString text(const char *label) const { return find<QLabel>(label)->text(); }
    // Goes through the edit boxes and the Add button as a user would, rather than calling the
    // panel directly.
    void addOneOff(const QString &number, const QString &amount);
    // Gives one string per table row, made of columns 0 and 1 joined by a space, such as "12
    // $800.00". Every row must have both items.
    QStringList tableRows() const;

    // Replaced by init() before each test, so no state carries over from one test to the next.
    std::unique_ptr<test::WhatIfWindow> m_ui;
    // Owned by the window through Qt parenting, not by this pointer. It is only cleared, never
    // deleted, here.
    QScrollArea *m_scroller = nullptr;
};

void TestWhatIfPanelInUse::init()
{
    m_ui = std::make_unique<test::WhatIfWindow>();
    // As in the schedule window: the panel in a scroll area shorter than it.
    auto *layout = m_ui->window.layout();
    // The panel must leave the layout before the scroll area takes it over, or the layout would
    // still try to place it.
    layout->removeWidget(m_ui->panel);
    m_scroller = new QScrollArea(&m_ui->window);
    // Resizable, so the panel follows the viewport's width and only vertical scrolling should
    // appear.
    m_scroller->setWidgetResizable(true);
    m_scroller->setWidget(m_ui->panel);
    layout->addWidget(m_scroller);
    m_ui->window.resize(420, 300);
    // Failing here stops the test. The focus checks below need a window that is shown and active.
    QVERIFY(test::showActive(&m_ui->window));
}

void TestWhatIfPanelInUse::cleanup()
{
    // Destroying the window also deletes the scroll area it parents, which is why the pointer
    // below is only reset.
    m_ui.reset();
    m_scroller = nullptr;
}

void TestWhatIfPanelInUse::addOneOff(const QString &number, const QString &amount)
{
    test::typeInto(find<QLineEdit>("edtExtraNumber"), number);
    test::typeInto(find<QLineEdit>("edtExtraAmount"), amount);
    // Clicking the button, rather than pressing Enter, takes the same path as the user's Add.
    QTest::mouseClick(find<QAbstractButton>("btnAddExtra"), Qt::LeftButton);
}

QStringList TestWhatIfPanelInUse::tableRows() const
{
    auto *table = find<QTableWidget>("tblOneOffExtras");
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows << table->item(row, 0)->text() + u' ' + table->item(row, 1)->text();
    return rows;
}

// --- The wheel ----------------------------------------------------------------

void TestWhatIfPanelInUse::wheelScrollsPastUnfocusedBoxes()
{
    // The first-payment check box is clicked before its date box is used, as in the other date
    // tests.
    QTest::mouseClick(find<QAbstractButton>("chkFirstPayment"), Qt::LeftButton);
    auto *date = find<QDateEdit>("dteFirstPayment");
    date->setDate(QDate(2026, 12, 17));
    // Moves focus to another field, so the wheel reaches a date box that does not have focus.
    find<QLineEdit>("edtAffordablePayment")->setFocus(Qt::OtherFocusReason);
    m_scroller->ensureWidgetVisible(date);
    // Baseline scroll position, taken after the date box has been scrolled into view.
    const int scrolledTo = m_scroller->verticalScrollBar()->value();

    // Down over the date box: the panel scrolls, the date stays.
    test::turnWheel(date, -8);
    QCOMPARE(date->date(), QDate(2026, 12, 17));
    QVERIFY(!date->hasFocus());
    QVERIFY2(m_scroller->verticalScrollBar()->value() > scrolledTo,
             qPrintable(QString::number(m_scroller->verticalScrollBar()->value())));
    // The last date passed on is still the one set above, so the wheel sent no new date.
    QCOMPARE(m_ui->datesSent.last(), QDate(2026, 12, 17));
}

void TestWhatIfPanelInUse::wheelPassesOverTheRecurringBoxes()
{
    test::typeInto(find<QLineEdit>("edtRecurringExtra"), QStringLiteral("100"));
    // The same checks run on each of the two spin boxes in turn.
    for (const char *name : {"spnRecurringEvery", "spnRecurringFrom"}) {
        auto *box = find<QSpinBox>(name);
        const int before = box->value();
        // Focus goes elsewhere before each box, so the first wheel turn meets a box without focus.
        find<QLineEdit>("edtAffordablePayment")->setFocus(Qt::OtherFocusReason);
        m_scroller->ensureWidgetVisible(box);
        // Two steps on an unfocused box leave its value as it was.
        test::turnWheel(box, 2);
        QCOMPARE(box->value(), before);
        QVERIFY(!box->hasFocus());

        // Once the user works in it, the wheel changes it and the change is
        // passed on.
        box->setFocus(Qt::TabFocusReason);
        m_scroller->ensureWidgetVisible(box);
        // One step upward now raises the value by exactly 1.
        test::turnWheel(box, 1);
        QCOMPARE(box->value(), before + 1);
    }
    // The 100 typed earlier arrives as 10000 cents. The other two values are the boxes' values
    // after one step each.
    QCOMPARE(m_ui->extrasSent.last().recurring, (schedule::RecurringExtra{10000, 13, 2}));
}

void TestWhatIfPanelInUse::focusedBoxTakesTheWheel()
{
    QTest::mouseClick(find<QAbstractButton>("chkFirstPayment"), Qt::LeftButton);
    auto *date = find<QDateEdit>("dteFirstPayment");
    date->setDate(QDate(2026, 12, 17));
    m_scroller->ensureWidgetVisible(date);
    // Unlike the test above, the date box holds focus when the wheel turns.
    date->setFocus(Qt::TabFocusReason);
    QVERIFY(date->hasFocus());
    const int scrolledTo = m_scroller->verticalScrollBar()->value();
    test::turnWheel(date, 1);
    // One step must move the date, and the scroll position must stay where it was.
    QVERIFY2(date->date() != QDate(2026, 12, 17), qPrintable(date->date().toString()));
    QCOMPARE(m_scroller->verticalScrollBar()->value(), scrolledTo);
}

// --- One-off extras -----------------------------------------------------------

void TestWhatIfPanelInUse::secondExtraForAPayment_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QList<OneOffExtra>>("sent");

    // Yes adds the amounts: 500 + 300 = 800, sent as 80000 cents.
    QTest::newRow("added to it") << MessageAnswer::Yes << QStringList{"12 $800.00"}
                                 << QList<OneOffExtra>{{12, 80000}};
    // No replaces the old amount with the new $300.00 (30000 cents).
    QTest::newRow("replacing it") << MessageAnswer::No << QStringList{"12 $300.00"}
                                  << QList<OneOffExtra>{{12, 30000}};
    // Cancel keeps the first extra, $500.00 (50000 cents).
    QTest::newRow("cancelled") << MessageAnswer::Cancel << QStringList{"12 $500.00"}
                               << QList<OneOffExtra>{{12, 50000}};
}

void TestWhatIfPanelInUse::secondExtraForAPayment()
{
    QFETCH(MessageAnswer, answer);
    QFETCH(QStringList, rows);
    QFETCH(QList<OneOffExtra>, sent);

    // The first extra for payment 12 finds nothing to merge with and asks nothing.
    addOneOff(QStringLiteral("12"), QStringLiteral("500"));
    // Queued before the second add, so the question it raises gets this answer.
    m_ui->desktop.messageAnswers.enqueue(answer);
    addOneOff(QStringLiteral("12"), QStringLiteral("300"));

    // Exactly one box was asked, and only for the second add.
    QCOMPARE(m_ui->desktop.messages.size(), 1);
    const MessageRequest &asked = m_ui->desktop.messages.first();
    QCOMPARE(asked.buttons, MessageButtons::YesNoCancel);
    QCOMPARE(asked.text, QStringLiteral("Payment 12 already has a one-off extra of $500.00. Add "
                                        "$300.00 to it ($800.00 in all), or replace it with "
                                        "$300.00?"));
    // The & marks the button's keyboard mnemonic.
    QCOMPARE(asked.yesText, QStringLiteral("&Add to It"));
    QCOMPARE(asked.noText, QStringLiteral("&Replace It"));
    // The table and the panel's extras must agree on the result.
    QCOMPARE(tableRows(), rows);
    QCOMPARE(m_ui->panel->extras().oneOffs, sent);
}

void TestWhatIfPanelInUse::changedOntoAnotherRowsPayment()
{
    addOneOff(QStringLiteral("6"), QStringLiteral("100"));
    addOneOff(QStringLiteral("12"), QStringLiteral("500"));
    auto *table = find<QTableWidget>("tblOneOffExtras");
    // Row 0 holds payment 6's $100.00, the first one added.
    table->selectRow(0);
    test::typeInto(find<QLineEdit>("edtExtraNumber"), QStringLiteral("12"));
    // Yes means the moved extra is added to the one already at payment 12.
    m_ui->desktop.messageAnswers.enqueue(MessageAnswer::Yes);
    QTest::mouseClick(find<QAbstractButton>("btnChangeExtra"), Qt::LeftButton);
    // Payment 6's extra moved onto payment 12's: one row, the two added.
    QCOMPARE(m_ui->desktop.messages.size(), 1);
    // $100.00 + $500.00 = $600.00, which is 60000 cents, in a single row.
    QCOMPARE(tableRows(), QStringList{"12 $600.00"});
    QCOMPARE(m_ui->panel->extras().oneOffs, (QList<OneOffExtra>{{12, 60000}}));
}

void TestWhatIfPanelInUse::extrasAfterTheEndAreNotReached()
{
    // 250,000 at 6.875 % over 221 payments; with the extras it ends at 199.
    m_ui->panel->setLoan({250000, calc::Frequency::Monthly, 221, 6.875});
    // Payment 100 falls before the end at 199 and stays reached. Payment 210 falls after it.
    addOneOff(QStringLiteral("100"), QStringLiteral("1000"));
    addOneOff(QStringLiteral("210"), QStringLiteral("1000"));
    // Tells the panel where the schedule with extras now ends.
    m_ui->panel->setScheduleEnd(199);

    auto *table = find<QTableWidget>("tblOneOffExtras");
    // Row 1 is payment 210: it gets a tooltip and is drawn in the disabled text colour.
    QCOMPARE(table->item(1, 0)->toolTip(),
             QStringLiteral("Not reached: with these extras the loan is repaid at payment 199."));
    QCOMPARE(table->item(1, 0)->foreground().color(),
             table->palette().color(QPalette::Disabled, QPalette::Text));
    // Row 0, payment 100, is reached and has no tooltip.
    QCOMPARE(table->item(0, 0)->toolTip(), QString());
    QCOMPARE(text("lblOneOffMessage"),
             QStringLiteral("With these extras the loan is repaid at payment 199: the extras after "
                            "it are not reached."));

    // A payment past the loan names both ends.
    addOneOff(QStringLiteral("300"), QStringLiteral("5"));
    QCOMPARE(text("lblOneOffMessage"),
             QStringLiteral("There is no payment 300: the loan has payments 1 to 221. With these "
                            "extras it is repaid at payment 199."));

    // Reached again once the loan runs that long.
    m_ui->panel->setScheduleEnd(221);
    // With an end of 221, payment 210 is reached again and its warning and message are cleared.
    QCOMPARE(table->item(1, 0)->toolTip(), QString());
    QCOMPARE(text("lblOneOffMessage"), QString());
}

// --- Solve for ----------------------------------------------------------------

void TestWhatIfPanelInUse::usedAnswerSaysWhatWasApplied()
{
    // The main window takes the value and hands its new loan back at once.
    QObject::connect(m_ui->panel, &whatif::WhatIfPanel::useValueRequested, m_ui->panel,
                     [this](calc::LoanField, double count) {
                         // The panel is the receiver context, so the connection ends with the
                         // panel. The solved count becomes the loan's number of payments.
                         m_ui->panel->setLoan({250000, calc::Frequency::Monthly,
                                               static_cast<int>(count), 6.875});
                     });
    // A 360-payment loan is set before solving, so 221 is a real change.
    m_ui->panel->setLoan({250000, calc::Frequency::Monthly, 360, 6.875});
    test::typeInto(find<QLineEdit>("edtAffordablePayment"), QStringLiteral("2000"));
    QTest::mouseClick(find<QAbstractButton>("btnSolve"), Qt::LeftButton);
    QVERIFY2(text("lblSolveAnswer").startsWith(QStringLiteral("A payment of $2,000.00")),
             qPrintable(text("lblSolveAnswer")));

    auto *use = find<QAbstractButton>("btnUseValues");
    QTest::mouseClick(use, Qt::LeftButton);
    // One use sends one value: 221 payments.
    QCOMPARE(m_ui->valuesSent.size(), 1);
    QCOMPARE(m_ui->valuesSent.last().second, 221.0);
    // What the main window now holds, its payment a little under the one typed.
    QCOMPARE(text("lblSolveAnswer"),
             QStringLiteral("Put in the main window: 221 payments. The payment is now $1,997.44."));
    // After a use the button is disabled, so a second click sends nothing.
    QVERIFY(!use->isEnabled());
    QTest::mouseClick(use, Qt::LeftButton);
    QCOMPARE(m_ui->valuesSent.size(), 1);

    // The next solve can be used again.
    QTest::mouseClick(find<QAbstractButton>("btnSolve"), Qt::LeftButton);
    // A new solve enables the button again.
    QVERIFY(use->isEnabled());
}

void TestWhatIfPanelInUse::answerWithExtrasSaysItIgnoresThem()
{
    test::typeInto(find<QLineEdit>("edtAffordablePayment"), QStringLiteral("1000"));
    QTest::mouseClick(find<QAbstractButton>("btnSolve"), Qt::LeftButton);
    // Without extras, the answer does not mention them.
    QVERIFY(!text("lblSolveAnswer").contains(QStringLiteral("extra")));
    // An extra on every payment should add the note that the answer ignores extras.
    test::typeInto(find<QLineEdit>("edtExtraPerPayment"), QStringLiteral("100"));
    QTest::mouseClick(find<QAbstractButton>("btnSolve"), Qt::LeftButton);
    QVERIFY2(text("lblSolveAnswer")
                 .endsWith(QStringLiteral("The answer is for the loan without the extra payments.")),
             qPrintable(text("lblSolveAnswer")));
}

void TestWhatIfPanelInUse::controlsStayWhereTheyWereClicked()
{

    auto *table = find<QTableWidget>("tblOneOffExtras");
    // Table height before solving, to show that the answer's appearance does not squeeze the list.
    const int listHeight = table->height();
    auto *rate = find<QAbstractButton>("rbSolveRate");
    auto *use = find<QAbstractButton>("btnUseValues");
    test::typeInto(find<QLineEdit>("edtAffordablePayment"), QStringLiteral("1000"));
    QTest::mouseClick(find<QAbstractButton>("btnSolve"), Qt::LeftButton);
    // Lets queued layout and scroll work finish before positions are read.
    QTest::qWait(0);
    // The answer was brought into view, whole.
    auto *answer = find<QLabel>("lblSolveAnswer");
    // The label's rectangle in the viewport's coordinates. It must fit entirely inside the
    // viewport, not just overlap it.
    const QRect shown(answer->mapTo(m_scroller->viewport(), QPoint()), answer->size());
    QVERIFY2(m_scroller->viewport()->rect().contains(shown), "the answer is not in view");

    // Screen positions before the click. Clearing the answer must not move either control or
    // scroll the area.
    const QPoint rateAt = rate->mapToGlobal(QPoint());
    const QPoint useAt = use->mapToGlobal(QPoint());
    // Choosing a different solve target clears the previous answer.
    QTest::mouseClick(rate, Qt::LeftButton);
    QTest::qWait(0);
    QCOMPARE(text("lblSolveAnswer"), QString());
    QCOMPARE(rate->mapToGlobal(QPoint()), rateAt);
    QCOMPARE(use->mapToGlobal(QPoint()), useAt);
    QCOMPARE(table->height(), listHeight);
}

void TestWhatIfPanelInUse::panelNarrowsWithTheSplitter()
{
    // One field a row and the buttons in two rows: the panel fits the schedule
    // window's narrowest what-if area (about 220 pixels with its scroll bar)
    // with no control cut, where it once needed 470.
    QVERIFY2(m_ui->panel->minimumSizeHint().width() <= 220,
             qPrintable(QString::number(m_ui->panel->minimumSizeHint().width())));
    // Its minimum with a vertical scroll bar beside it: nothing scrolls sideways.
    m_ui->window.resize(m_ui->panel->minimumSizeHint().width() +
                            m_scroller->verticalScrollBar()->sizeHint().width() + 40,
                        300);
    // Lets the resize be laid out before the scroll bar is checked.
    QTest::qWait(0);
    // At that width, no horizontal scroll bar may appear.
    QVERIFY(!m_scroller->horizontalScrollBar()->isVisible());
}

// --- The first payment date ---------------------------------------------------

void TestWhatIfPanelInUse::wholeDateTypedOverTheSelection_data()
{
    // Each row gives the text typed and the date it must produce.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");

    QTest::newRow("with dashes") << "2027-01-31" << QDate(2027, 1, 31);
    QTest::newRow("a leap day") << "2028-02-29" << QDate(2028, 2, 29);
    // Eight digits with no separators must still read as a year, month and day.
    QTest::newRow("digits only") << "20270131" << QDate(2027, 1, 31);
    // Single-digit month and day are accepted as well.
    QTest::newRow("one-digit month and day") << "2027-1-5" << QDate(2027, 1, 5);
}

void TestWhatIfPanelInUse::wholeDateTypedOverTheSelection()
{
    QFETCH(QString, typed);
    QFETCH(QDate, date);

    QTest::mouseClick(find<QAbstractButton>("chkFirstPayment"), Qt::LeftButton);
    auto *edit = find<QDateEdit>("dteFirstPayment");
    // The starting date differs from every expected date, so a failed entry cannot pass by chance.
    edit->setDate(QDate(2026, 12, 17));
    edit->setFocus(Qt::TabFocusReason);
    // Ctrl+A selects the whole text, so the typing replaces every section rather than only the
    // current one.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, typed);
    // Tab leaves the box, which commits the typed text.
    QTest::keyClick(edit, Qt::Key_Tab);
    // The box, the panel's getter and the last date sent must all hold the typed date.
    QCOMPARE(edit->date(), date);
    QCOMPARE(m_ui->panel->firstPaymentDate(), date);
    QCOMPARE(m_ui->datesSent.last(), date);
}

NORVALE_TEST_MAIN(TestWhatIfPanelInUse)
#include "tst_WhatIfPanelInUse.moc"
