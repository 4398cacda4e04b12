// The calculator panel: its controls and the calculation pass.
#include "loan/core/CalcErrors.h"
#include "windows/panel/AmountEdit.h"
#include "windows/panel/FixedDecimalEdit.h"
#include "windows/panel/FrequencyList.h"
#include "tests/windows/panel/PanelTestWindow.h"
#include "tests/support/TestMain.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>

using namespace norvale;
using calc::Frequency;
using calc::NumberLocale;

// Each test function runs against a freshly opened panel window, because Qt Test calls init()
// before and cleanup() after every test, so no values from one test's pass carry into the next.
class TestCalculatorPanel : public test::PanelTestCase {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void panelSettings();
    void labels_data();
    void labels();
    void fields_data();
    void fields();
    void tabOrder();
    void initialContents();
    void droppedDownRows();
    void frequencyListIsNamedAfterItsLabel();

    void defaultPassAndLastValues();
    void passPerFrequency_data();
    void passPerFrequency();
    void passEdgeCases_data();
    void passEdgeCases();
    void negativeCount();
    void termLabel_data();
    void termLabel();
    void termThatIsNoInteger_data();
    void termThatIsNoInteger();
    void termTextThatIsNoNumberStopsBeforeTheLabel();
    void outputThatCannotBeShown();
    void commaDecimals();
};

void TestCalculatorPanel::init()
{
    // QVERIFY inside init() fails the coming test at once if the window cannot be opened, so no
    // test runs against a missing panel.
    QVERIFY(openPanelWindow());
}

void TestCalculatorPanel::cleanup()
{
    // Closing the window after every test is what makes initialContents' defaults hold again for
    // the next test.
    closePanelWindow();
}

// --- The controls ---------------------------------------------------------

void TestCalculatorPanel::panelSettings()
{
    QCOMPARE(m_panel->objectName(), QStringLiteral("Panel1"));
    QCOMPARE(m_panel->size(), QSize(272, 249));
    QCOMPARE(m_panel->frameShape(), QFrame::Panel);
    QCOMPARE(m_panel->frameShadow(), QFrame::Raised);
    QVERIFY(m_panel->autoFillBackground());
    // The background is compared with the application's Button colour rather than a fixed colour,
    // so the panel follows whatever palette the platform supplies.
    QCOMPARE(m_panel->palette().color(QPalette::Window),
             QApplication::palette().color(QPalette::Button));
    QCOMPARE(m_panel->font().family(), QStringLiteral("Arial"));
    QCOMPARE(m_panel->font().pixelSize(), 12);
    // No child may carry a tooltip; the help texts sit in a "hint" property instead, which
    // fields() checks.
    for (const QWidget *child : m_panel->findChildren<QWidget *>())
        QVERIFY2(child->toolTip().isEmpty(), qPrintable(child->objectName()));
}

// Each row holds the object name, the design geometry, the caption, the alignment and the weight.
// Every row here is right-aligned, so labels() only takes its exact-geometry branch if a
// left-aligned row is added.
void TestCalculatorPanel::labels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("rightAligned");
    QTest::addColumn<bool>("bold");

    QTest::newRow("Label21") << "Label21" << QRect(97, 6, 89, 15) << "Loan Calculator" << true
                             << true;
    QTest::newRow("lbl1") << "lbl1" << QRect(46, 30, 98, 15) << "Amount Borrowed" << true << false;
    QTest::newRow("Label5") << "Label5" << QRect(36, 55, 108, 15) << "Payment Frequency" << true
                            << false;
    QTest::newRow("lblFrequency") << "lblFrequency" << QRect(28, 82, 116, 15)
                                  << "Number of Payments" << true << false;
    QTest::newRow("lbl3") << "lbl3" << QRect(33, 108, 111, 15) << "Annual Interest Rate" << true
                          << false;
    QTest::newRow("Label6") << "Label6" << QRect(22, 139, 129, 15) << "The term of this loan is"
                            << true << true;
    QTest::newRow("Label2") << "Label2" << QRect(51, 166, 93, 15) << "Payment Amount" << true
                            << false;
    QTest::newRow("Label4") << "Label4" << QRect(45, 191, 99, 15) << "Total Interest Paid" << true
                            << false;
    QTest::newRow("Label3") << "Label3" << QRect(44, 216, 100, 15) << "Total Amount Paid" << true
                            << false;
}

void TestCalculatorPanel::labels()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(bool, rightAligned);
    QFETCH(bool, bold);

    const auto *label = m_panel->findChild<QLabel *>(name);
    // Stops the row here when no QLabel of that name exists, before the pointer is used.
    QVERIFY(label);
    if (rightAligned) {
        // A right-aligned label keeps its right edge beside its field; it may
        // grow to the left where this machine's font draws wider.
        QCOMPARE(label->geometry().right(), geometry.right());
        QCOMPARE(label->geometry().top(), geometry.top());
        QCOMPARE(label->height(), geometry.height());
        // The width may only grow, never shrink, so a wider font pushes the left edge leftwards
        // while the right edge stays fixed.
        QVERIFY(label->width() >= geometry.width());
    } else {
        QCOMPARE(label->geometry(), geometry);
    }
    QCOMPARE(label->text(), caption);
    QCOMPARE(bool(label->alignment() & Qt::AlignRight), rightAligned);
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(label->font().pixelSize(), 12);
    // Only the bold title is checked for blue text; the other labels' colours are left unchecked.
    if (name == u"Label21")
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::blue));
}

// The four inputs are tab stops with white backgrounds, and the three outputs are not tab stops
// and are yellow. edtPayment is an output but is not read-only, unlike the other two. The leading
// blanks in two hints are part of the expected text, because the compare is exact.
void TestCalculatorPanel::fields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("top");
    QTest::addColumn<bool>("tabStop");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("hint");

    const QColor white(Qt::white);
    const QColor yellow(Qt::yellow);
    QTest::newRow("edtLoan") << "edtLoan" << 27 << true << false << white
                             << " Enter the amount of the loan";
    QTest::newRow("cbFrequency") << "cbFrequency" << 53 << true << false << white
                                 << "Choose payment frequency";
    QTest::newRow("edtTerm") << "edtTerm" << 79 << true << false << white
                             << "Enter the number of payment periods";
    QTest::newRow("edtInterest") << "edtInterest" << 105 << true << false << white
                                 << " Enter the annual interest rate";
    QTest::newRow("edtPayment") << "edtPayment" << 163 << false << false << yellow
                                << "Calculated payment amount";
    QTest::newRow("edtInterestPaid") << "edtInterestPaid" << 188 << false << true << yellow
                                     << "Total interest paid over term of loan";
    QTest::newRow("edtTotalPaid") << "edtTotalPaid" << 213 << false << true << yellow
                                  << "Total amount paid over term of loan";
}

void TestCalculatorPanel::fields()
{
    QFETCH(QString, name);
    QFETCH(int, top);
    QFETCH(bool, tabStop);
    QFETCH(bool, readOnly);
    QFETCH(QColor, colour);
    QFETCH(QString, hint);

    auto *field = m_panel->findChild<QWidget *>(name);
    QVERIFY(field);
    // All seven fields share a left edge of 150, a width of 110 and a height of 23, and differ
    // only in their top.
    QCOMPARE(field->geometry(), QRect(150, top, 110, 23));
    QCOMPARE(bool(field->focusPolicy() & Qt::TabFocus), tabStop);
    // Every field still takes focus by click, so an output skipped by Tab can still be reached
    // with the mouse.
    QVERIFY(field->focusPolicy() & Qt::ClickFocus);
    QCOMPARE(field->property("hint").toString(), hint);
    QCOMPARE(field->palette().color(QPalette::Base), colour);
    // cbFrequency is no QLineEdit, so qobject_cast gives null and its row skips the read-only
    // check.
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        QCOMPARE(edit->isReadOnly(), readOnly);
}

void TestCalculatorPanel::tabOrder()
{
    const QList<QWidget *> expected{m_panel->edtLoan(),     m_panel->cbFrequency(),
                                    m_panel->edtTerm(),     m_panel->edtInterest(),
                                    m_panel->edtPayment(),  m_panel->edtInterestPaid(),
                                    m_panel->edtTotalPaid()};
    QList<QWidget *> chain;
    // The walk follows the focus chain from edtLoan and keeps only the seven fields, so the
    // chain's order is compared even when other widgets sit between them.
    for (QWidget *w = expected.first(); chain.size() < expected.size(); w = w->nextInFocusChain()) {
        if (expected.contains(w))
            chain.append(w);
    }
    QCOMPARE(chain, expected);

    // With the keyboard: the inputs in order, then on past the outputs.
    m_panel->edtLoan()->setFocus(Qt::TabFocusReason);
    const QList<QWidget *> byTab{m_panel->cbFrequency(), m_panel->edtTerm(), m_panel->edtInterest(),
                                 m_elsewhere};
    for (QWidget *next : byTab) {
        // Each key goes to whichever widget has focus now, so every step starts where the previous
        // Tab left the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void TestCalculatorPanel::initialContents()
{
    // These are the defaults the pass tests start from: a loan of 100,000, "Monthly 12", 360
    // payments and 8.750 %.
    QCOMPARE(shown(m_panel->edtLoan()), QStringLiteral("$100,000.00"));
    QCOMPARE(m_panel->frequencyText(), QStringLiteral("Monthly 12"));
    QCOMPARE(m_panel->edtTerm()->text(), QStringLiteral("360"));
    QCOMPARE(m_panel->edtInterest()->text(), QStringLiteral("8.750"));
    QCOMPARE(m_panel->edtTerm()->decimals(), 0);
    QCOMPARE(m_panel->edtInterest()->decimals(), 3);
    QVERIFY(m_panel->edtTerm()->alignment() & Qt::AlignHCenter);
    QVERIFY(m_panel->edtInterest()->alignment() & Qt::AlignHCenter);
    for (AmountEdit *output :
         {m_panel->edtPayment(), m_panel->edtInterestPaid(), m_panel->edtTotalPaid()})
        QCOMPARE(shown(output), QStringLiteral("$0.00"));
    // Before any pass, frequency() reports Constant even though the text reads "Monthly 12"; only
    // calculate() reads the frequency from the text, as defaultPassAndLastValues shows.
    QCOMPARE(m_panel->frequency(), Frequency::Constant);
    QVERIFY(m_panel->cbFrequency()->isEditable());
    QCOMPARE(m_panel->cbFrequency()->count(), 9);
    QCOMPARE(m_panel->cbFrequency()->itemText(0), QStringLiteral("Daily 365"));
    QCOMPARE(m_panel->cbFrequency()->itemText(8), QStringLiteral("Annually 1"));
    // Nine items and nine visible rows let droppedDownRows expect the whole list without
    // scrolling.
    QCOMPARE(m_panel->cbFrequency()->maxVisibleItems(), 9);
}

// Dropped down, the list shows every row at once, each 15 pixels high.
void TestCalculatorPanel::droppedDownRows()
{
    FrequencyList *list = m_panel->cbFrequency();
    list->showPopup();
    QAbstractItemView *rows = list->view();
    QTRY_VERIFY(rows->isVisible());
    for (int row = 0; row < list->count(); ++row)
        QCOMPARE(rows->visualRect(list->model()->index(row, 0)).height(), 15);
    // The last row's bottom lies inside the viewport, so all nine rows of 15 pixels show at once.
    QVERIFY(rows->visualRect(list->model()->index(list->count() - 1, 0)).bottom() <
            rows->viewport()->height());
    // The popup is closed again so cleanup does not meet an open list.
    list->hidePopup();
}

// A screen reader says "Payment Frequency, combo box, Monthly 12": the label
// is the name and the text is the value, whatever the text is.
void TestCalculatorPanel::frequencyListIsNamedAfterItsLabel()
{
    FrequencyList *list = m_panel->cbFrequency();
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(list);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::ComboBox);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Payment Frequency"));
    QCOMPARE(face->text(QAccessible::Value), QStringLiteral("Monthly 12"));

    // Setting the text from code changes only the value; the name stays the label's caption.
    m_panel->setFrequencyTextFromCode(QStringLiteral("Weekly 52"));
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Payment Frequency"));
    QCOMPARE(face->text(QAccessible::Value), QStringLiteral("Weekly 52"));
    // A typed text that is not one of the items is still reported as the value.
    list->lineEdit()->setText(QStringLiteral("Fortnightly"));
    QCOMPARE(face->text(QAccessible::Value), QStringLiteral("Fortnightly"));

    // Still a combo box underneath: the rows and the edit box as children,
    // the edit box with the focus, and an action that drops the list down.
    QCOMPARE(face->childCount(), 2);
    QCOMPARE(face->child(0)->object(), list->view());
    QCOMPARE(face->child(1)->object(), list->lineEdit());
    QCOMPARE(face->indexOfChild(face->child(1)), 1);
    QCOMPARE(face->focusChild()->object(), list->lineEdit());
    QAccessibleActionInterface *actions = face->actionInterface();
    QVERIFY(actions);
    // The same action toggles the list: the first call drops it down and the second closes it.
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(list->view()->isVisible());
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(!list->view()->isVisible());
}

// --- The pass ---------------------------------------------------------------

void TestCalculatorPanel::defaultPassAndLastValues()
{
    // Worked example: 100,000 at 8.75 %/12 per month over 360 payments gives a payment of 786.70
    // (about 786.7004 unrounded), a total of 283,212.15 and interest of 283,212.15 − 100,000 =
    // 183,212.15. The term label is 360/12 = 30.00 years.
    m_panel->calculate(m_panel);
    QCOMPARE(m_panel->frequency(), Frequency::Monthly);
    QCOMPARE(m_panel->lblTerm()->text(), QStringLiteral("30.00 years."));
    QCOMPARE(shown(m_panel->edtPayment()), QStringLiteral("$786.70"));
    QCOMPARE(shown(m_panel->edtInterestPaid()), QStringLiteral("$183,212.15"));
    QCOMPARE(shown(m_panel->edtTotalPaid()), QStringLiteral("$283,212.15"));
    QCOMPARE(m_panel->lastLoan(), 100000.0);
    QCOMPARE(m_panel->lastInterest(), 8.75);
    QCOMPARE(m_panel->lastTerm(), 360.0);
    // The payment field still showed $0.00 when this first pass began, so the recorded last
    // payment is 0.
    QCOMPARE(m_panel->lastPayment(), 0.0);

    // The last payment is the one the field held when the pass began.
    const double firstPayment = static_cast<double>(m_panel->edtPayment()->value());
    // A second pass with the loan doubled records the first pass's payment as last, and it doubles
    // the payment to 2 × 786.70 = 1,573.40.
    m_panel->edtLoan()->setValue(200000);
    m_panel->calculate(m_panel);
    QCOMPARE(m_panel->lastPayment(), firstPayment);
    QCOMPARE(m_panel->lastLoan(), 200000.0);
    QCOMPARE(shown(m_panel->edtPayment()), QStringLiteral("$1,573.40"));
}

void TestCalculatorPanel::passPerFrequency_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Frequency>("frequency");
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QString>("term");

    QTest::newRow("Constant") << "Constant" << Frequency::Constant << "$8,750.00"
                              << "15.00 years.";
    QTest::newRow("Daily 365") << "Daily 365" << Frequency::Daily365 << "$289.97"
                               << "0.99 years.";
    QTest::newRow("Daily 360") << "Daily 360" << Frequency::Daily360 << "$290.14"
                               << "1.00 year.";
    QTest::newRow("Weekly 52") << "Weekly 52" << Frequency::Weekly << "$370.58"
                               << "6.92 years.";
    QTest::newRow("Biweekly 26") << "Biweekly 26" << Frequency::Biweekly << "$479.64"
                                 << "13.85 years.";
    QTest::newRow("Bimonthly 24") << "Bimonthly 24" << Frequency::Bimonthly << "$499.29"
                                  << "15.00 years.";
    QTest::newRow("Monthly 12") << "Monthly 12" << Frequency::Monthly << "$786.70"
                                << "30.00 years.";
    QTest::newRow("Quarterly 4") << "Quarterly 4" << Frequency::Quarterly << "$2,188.41"
                                 << "90.00 years.";
    QTest::newRow("Biannually 2") << "Biannually 2" << Frequency::Biannually << "$4,375.00"
                                  << "180.00 years.";
    QTest::newRow("Annually 1") << "Annually 1" << Frequency::Annually << "$8,750.00"
                                << "360.00 years.";
}

void TestCalculatorPanel::passPerFrequency()
{
    QFETCH(QString, text);
    QFETCH(Frequency, frequency);
    QFETCH(QString, payment);
    QFETCH(QString, term);

    // The frequency is set from code rather than typed, and the pass then reads it back from that
    // text, which the frequencyText check confirms.
    m_panel->setFrequencyTextFromCode(text);
    m_panel->calculate(m_panel);
    QCOMPARE(m_panel->frequency(), frequency);
    QCOMPARE(m_panel->frequencyText(), text);
    QCOMPARE(shown(m_panel->edtPayment()), payment);
    QCOMPARE(m_panel->lblTerm()->text(), term);
}

// Worked numbers: at rate 0 the payment is 100,000/360 = 277.78. With 0 payments, the interest is
// 0 − 100,000. At −1200 % the rate is −100 % a period, so the payment is −100,000 and the total is
// −100,000 × 360 = −36,000,000. With a huge count the payment tends to the interest alone, 100,000
// × 0.0875/12 = 729.17, and 2,147,483,647/12 = 178,956,970.58 years.
void TestCalculatorPanel::passEdgeCases_data()
{
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QString>("interestPaid"); // empty: not checked
    QTest::addColumn<QString>("totalPaid");
    QTest::addColumn<QString>("label");

    QTest::newRow("a rate of 0 spreads the amount") << "360"
                                                    << "0.000"
                                                    << "$277.78"
                                                    << "$0.00"
                                                    << "$100,000.00"
                                                    << "30.00 years.";
    QTest::newRow("no payments") << "0"
                                 << "8.750"
                                 << "$0.00"
                                 << "($100,000.00)"
                                 << "$0.00"
                                 << "0.00 years.";
    QTest::newRow("a rate of -1200 makes the base 0") << "360"
                                                      << "-1200"
                                                      << "($100,000.00)"
                                                      << "($36,100,000.00)"
                                                      << "($36,000,000.00)"
                                                      << "30.00 years.";
    QTest::newRow("a huge count leaves the interest only") << "2147483647"
                                                           << "8.750"
                                                           << "$729.17"
                                                           << ""
                                                           << ""
                                                           << "178956970.58 years.";
    QTest::newRow("an exponent above 88 is held there") << "10000"
                                                        << "-50"
                                                        << "$0.00"
                                                        << "($100,000.00)"
                                                        << "$0.00"
                                                        << "833.33 years.";
    QTest::newRow("a term just below 360 passes as 360") << "359.99999999999997"
                                                         << "8.750"
                                                         << "$786.70"
                                                         << "$183,212.15"
                                                         << "$283,212.15"
                                                         << "30.00 years.";
}

void TestCalculatorPanel::passEdgeCases()
{
    QFETCH(QString, term);
    QFETCH(QString, rate);
    QFETCH(QString, payment);
    QFETCH(QString, interestPaid);
    QFETCH(QString, totalPaid);
    QFETCH(QString, label);

    // Texts as a paste would leave them.
    m_panel->edtTerm()->setText(term);
    m_panel->edtInterest()->setText(rate);
    m_panel->calculate(m_panel);
    QCOMPARE(shown(m_panel->edtPayment()), payment);
    if (!interestPaid.isEmpty())
        QCOMPARE(shown(m_panel->edtInterestPaid()), interestPaid);
    if (!totalPaid.isEmpty())
        QCOMPARE(shown(m_panel->edtTotalPaid()), totalPaid);
    QCOMPARE(m_panel->lblTerm()->text(), label);
}

void TestCalculatorPanel::negativeCount()
{
    // A negative count gives a negative payment, shown in parentheses, and a positive total
    // (negative times negative), while the label keeps the sign: −360/12 = −30.00 years.
    m_panel->edtTerm()->setText(QStringLiteral("-360"));
    m_panel->calculate(m_panel);
    QVERIFY(m_panel->edtPayment()->value() < 0);
    QVERIFY(shown(m_panel->edtPayment()).startsWith(u'('));
    QVERIFY(m_panel->edtTotalPaid()->value() > 0);
    QCOMPARE(m_panel->lblTerm()->text(), QStringLiteral("-30.00 years."));
}

void TestCalculatorPanel::termLabel_data()
{
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("label");

    QTest::newRow("360 annually") << "360"
                                  << "Annually 1"
                                  << "360.00 years.";
    QTest::newRow("360 daily") << "360"
                               << "Daily 365"
                               << "0.99 years.";
    QTest::newRow("360 biweekly") << "360"
                                  << "Biweekly 26"
                                  << "13.85 years.";
    QTest::newRow("one payment a year") << "1"
                                        << "Annually 1"
                                        << "1.00 year.";
    QTest::newRow("no payments") << "0"
                                 << "Monthly 12"
                                 << "0.00 years.";
    QTest::newRow("minus twelve monthly") << "-12"
                                          << "Monthly 12"
                                          << "-1.00 years.";
    QTest::newRow("constant counts 24 a year") << "360"
                                               << "Constant"
                                               << "15.00 years.";
}

void TestCalculatorPanel::termLabel()
{
    QFETCH(QString, term);
    QFETCH(QString, frequency);
    QFETCH(QString, label);

    m_panel->edtTerm()->setText(term);
    m_panel->setFrequencyTextFromCode(frequency);
    m_panel->calculate(m_panel);
    QCOMPARE(m_panel->lblTerm()->text(), label);
}

// Each text reads as a number but not as an integer count. 360.5/12 gives 30.04 years, and
// 2,147,483,648/12 = 178,956,970.67 years. At 10^15 the message and the label both use exponent
// form: the message shows '1E15' and 1e15/12 shows as 8.33333333333E13.
void TestCalculatorPanel::termThatIsNoInteger_data()
{
    QTest::addColumn<QString>("term");
    QTest::addColumn<double>("termValue");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("label");

    QTest::newRow("fraction") << "360.5" << 360.5 << "'360.5' is not a valid integer value"
                              << "30.04 years.";
    QTest::newRow("beyond 32 bits")
        << "2147483648" << 2147483648.0 << "'2147483648' is not a valid integer value"
        << "178956970.67 years.";
    QTest::newRow("exponent form from 10^15")
        << "1000000000000000" << 1e15 << "'1E15' is not a valid integer value"
        << "8.33333333333E13 years.";
}

void TestCalculatorPanel::termThatIsNoInteger()
{
    QFETCH(QString, term);
    QFETCH(double, termValue);
    QFETCH(QString, message);
    QFETCH(QString, label);

    // A first, good pass fills the outputs with $786.70, so the check after the failure can show
    // that they were left alone.
    m_panel->calculate(m_panel);
    m_panel->edtLoan()->setValue(5000);
    m_panel->edtTerm()->setText(term);
    try {
        m_panel->calculate(m_panel);
        QFAIL("no error");
    } catch (const calc::ConversionError &error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
    // The label was written and the inputs recorded before the failure.
    QCOMPARE(m_panel->lblTerm()->text(), label);
    QCOMPARE(m_panel->lastLoan(), 5000.0);
    QCOMPARE(m_panel->lastTerm(), termValue);
    QCOMPARE(shown(m_panel->edtPayment()), QStringLiteral("$786.70"));
}

void TestCalculatorPanel::termTextThatIsNoNumberStopsBeforeTheLabel()
{
    m_panel->calculate(m_panel);
    m_panel->edtLoan()->setValue(5000);
    // An empty text fails while it is read as a floating point value, which is earlier than the
    // integer check in termThatIsNoInteger.
    m_panel->edtTerm()->setText(QString());
    // A marker text shows whether the failing pass wrote the label; it must still read "before"
    // afterwards.
    m_panel->lblTerm()->setText(QStringLiteral("before"));
    try {
        m_panel->calculate(m_panel);
        QFAIL("no error");
    } catch (const calc::ConversionError &error) {
        QCOMPARE(QString::fromUtf8(error.what()),
                 QStringLiteral("'' is not a valid floating point value"));
    }
    QCOMPARE(m_panel->lblTerm()->text(), QStringLiteral("before"));
    // The last loan keeps the first pass's 100,000, so the 5,000 was never recorded; the pass
    // stopped before it recorded any inputs.
    QCOMPARE(m_panel->lastLoan(), 100000.0);
}

void TestCalculatorPanel::outputThatCannotBeShown()
{
    m_panel->calculate(m_panel);
    const long double interestBefore = m_panel->edtInterestPaid()->value();
    // A payment that shows, but a total beyond 2^63 hundredths.
    m_panel->edtLoan()->setValue(1e13L);
    m_panel->edtTerm()->setText(QStringLiteral("2147483647"));
    try {
        m_panel->calculate(m_panel);
        QFAIL("no error");
    } catch (const calc::MathError &error) {
        QCOMPARE(error.kind(), calc::MathError::Kind::InvalidOperation);
    }
    const long double payment = m_panel->edtPayment()->value();
    QVERIFY(payment > 7e10L);
    // The field's value takes the product even though showing it fails, so its text stays the
    // previous pass's $283,212.15.
    QCOMPARE(m_panel->edtTotalPaid()->value(), payment * 2147483647);
    QCOMPARE(shown(m_panel->edtTotalPaid()), QStringLiteral("$283,212.15"));
    // The interest paid is not reached by the failing pass and keeps the value from the first
    // pass.
    QCOMPARE(m_panel->edtInterestPaid()->value(), interestBefore);
}

void TestCalculatorPanel::commaDecimals()
{
    // The test builds its own panel with no parent and a German number locale, separate from
    // m_panel; it is destroyed when the function returns.
    CalculatorPanel panel(nullptr, NumberLocale::germany());
    panel.calculate(&panel);
    QCOMPARE(panel.edtInterest()->text(), QStringLiteral("8,750"));
    // Under this locale the decimals use a comma, the thousands a point, and the currency sign
    // follows the amount; the term label uses the comma too.
    QCOMPARE(panel.edtPayment()->text(), QStringLiteral("786,70 €"));
    QCOMPARE(panel.edtTotalPaid()->text(), QStringLiteral("283.212,15 €"));
    QCOMPARE(panel.lblTerm()->text(), QStringLiteral("30,00 years."));
    // 12 monthly payments make exactly one year, so the singular form appears with the comma:
    // "1,00 year.".
    panel.edtTerm()->setText(QStringLiteral("12"));
    panel.calculate(&panel);
    QCOMPARE(panel.lblTerm()->text(), QStringLiteral("1,00 year."));
}

NORVALE_TEST_MAIN(TestCalculatorPanel)
#include "tst_CalculatorPanel.moc"
