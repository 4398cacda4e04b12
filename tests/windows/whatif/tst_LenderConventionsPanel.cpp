// The "Lender's conventions" group driven by keys: each option reaches the
// conventions passed on, an option the loan cannot take is said in words and
// left out, and the wheel passes over its lists unless they have the focus.
#include "WhatIfTestWindow.h"
#include "tests/support/Wheel.h"
#include "windows/whatif/LenderConventionsPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

using namespace norvale;
using schedule::DayCount;
using schedule::InterestRounding;
using schedule::LenderConventions;
using schedule::PaymentRounding;

// Registers LenderConventions with Qt's meta-type system, which QTest::addColumn and QFETCH need
// so that each data row's expected conventions can be held in a QVariant.
Q_DECLARE_METATYPE(LenderConventions)

class TestLenderConventionsPanel : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void eachOptionByKeys_data();
    void eachOptionByKeys();
    void compoundingWithADayCountIsLeftOut();
    void aDayCountOnDaily360IsLeftOut();
    void aMultipleOfZeroIsRefused();
    void theWheelPassesOverUnfocusedLists();
    void aDateInPlaceOfTheNumberGivesADatedExtra();

private:
    template <typename Widget> Widget *find(const char *name) const
    {
        return m_ui->find<Widget>(QLatin1String(name));
    }
    // An empty record reads as the default conventions, so a test that expects the defaults also
    // passes when nothing was sent at all.
    LenderConventions lastSent() const
    {
        return m_sent.isEmpty() ? LenderConventions() : m_sent.last();
    }

    // Rebuilt by init and destroyed by cleanup for each test function, together with its
    // FakeDesktop, so no choice from one test leaks into the next.
    std::unique_ptr<test::WhatIfWindow> m_ui;
    QList<LenderConventions> m_sent;
};

void TestLenderConventionsPanel::init()
{
    m_ui = std::make_unique<test::WhatIfWindow>();
    m_sent.clear();
    // Connected after the window is built, so whatever the panel sends while the constructor calls
    // setLoan is not recorded; m_sent holds only what each test's own keys and calls bring about.
    connect(m_ui->panel, &whatif::WhatIfPanel::conventionsChanged, this,
            [this](const LenderConventions &conventions) { m_sent.append(conventions); });
    // The keys below go to the focus widget, so a window that never becomes active fails the test
    // here rather than later with a misleading result.
    QVERIFY(test::showActive(&m_ui->window));
}

void TestLenderConventionsPanel::cleanup()
{
    m_ui.reset();
}

// Each row starts from default conventions and changes one field, so the whole-struct comparison
// in eachOptionByKeys also checks that no other field moved. "downs" counts Down presses from the
// list's first entry: two land on Actual/365, four on Actual/actual; a typed row types into the
// spin box and presses no arrow.
void TestLenderConventionsPanel::eachOptionByKeys_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("downs");
    QTest::addColumn<LenderConventions>("expected");

    LenderConventions actual;
    actual.dayCount = DayCount::Actual365;
    QTest::newRow("day count: two down is Actual/365") << "cmbDayCount" << QString() << 2 << actual;
    LenderConventions actualActual;
    actualActual.dayCount = DayCount::ActualActual;
    QTest::newRow("day count: four down is Actual/actual")
        << "cmbDayCount" << QString() << 4 << actualActual;
    LenderConventions twice;
    twice.compoundingPerYear = 2;
    QTest::newRow("compounding typed: 2") << "spnCompounding"
                                          << "2" << 0 << twice;
    LenderConventions upToCent;
    upToCent.paymentRounding = PaymentRounding::UpToCent;
    QTest::newRow("payment rounding: up to the cent")
        << "cmbPaymentRounding" << QString() << 1 << upToCent;
    LenderConventions upToDollar;
    upToDollar.paymentRounding = PaymentRounding::UpToMultiple;
    QTest::newRow("payment rounding: up to a multiple of 1.00")
        << "cmbPaymentRounding" << QString() << 2 << upToDollar;
    LenderConventions halfEven;
    halfEven.interestRounding = InterestRounding::HalfEven;
    QTest::newRow("interest rounding: half even")
        << "cmbInterestRounding" << QString() << 1 << halfEven;
    LenderConventions down;
    down.interestRounding = InterestRounding::Down;
    QTest::newRow("interest rounding: down") << "cmbInterestRounding" << QString() << 2 << down;
}

void TestLenderConventionsPanel::eachOptionByKeys()
{
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(int, downs);
    QFETCH(LenderConventions, expected);

    auto *widget = m_ui->find<QWidget>(control);
    QVERIFY(widget);
    // Typing comes before the arrow keys; the typed row has downs of 0, so only the typed value
    // reaches the panel.
    if (!typed.isEmpty())
        test::typeInto(widget, typed);
    widget->setFocus(Qt::TabFocusReason);
    for (int k = 0; k < downs; ++k)
        QTest::keyClick(widget, Qt::Key_Down);
    QCOMPARE(lastSent(), expected);
    // An empty message label means the option was taken as it stands.
    QVERIFY(find<QLabel>("lblConventionsMessage")->text().isEmpty());
}

void TestLenderConventionsPanel::compoundingWithADayCountIsLeftOut()
{
    // Space on the focused box ticks it, as a user would; the start date edit is only usable once
    // the box is ticked.
    auto *start = find<QCheckBox>("chkStartDate");
    start->setFocus(Qt::TabFocusReason);
    QTest::keyClick(start, Qt::Key_Space);
    auto *date = find<QDateEdit>("dteStartDate");
    QVERIFY(date->isEnabled());
    date->setDate(QDate(2025, 1, 1));
    auto *dayCount = find<QComboBox>("cmbDayCount");
    dayCount->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dayCount, Qt::Key_Down);
    QTest::keyClick(dayCount, Qt::Key_Down);
    test::typeInto(find<QSpinBox>("spnCompounding"), QStringLiteral("2"));

    // The day count stays; the compounding it cannot take is said and left out.
    QCOMPARE(lastSent().dayCount, DayCount::Actual365);
    QCOMPARE(lastSent().startDate, QDate(2025, 1, 1));
    QCOMPARE(lastSent().compoundingPerYear, 0);
    QVERIFY2(find<QLabel>("lblConventionsMessage")->text().contains(u"Per period"),
             qPrintable(find<QLabel>("lblConventionsMessage")->text()));

    // Typing 0 takes the compounding away, and with it the conflict, so the message clears.
    test::typeInto(find<QSpinBox>("spnCompounding"), QStringLiteral("0"));
    QVERIFY(find<QLabel>("lblConventionsMessage")->text().isEmpty());
}

void TestLenderConventionsPanel::aDayCountOnDaily360IsLeftOut()
{
    // A Daily 360 loan of 400 payments; one Down moves the list to the entry that comes back as
    // Thirty360 once the loan changes, yet PerPeriod is what is sent while the loan is on Daily
    // 360.
    m_ui->panel->setLoan({1000, calc::Frequency::Daily360, 400, 12.5});
    auto *dayCount = find<QComboBox>("cmbDayCount");
    dayCount->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dayCount, Qt::Key_Down);
    QCOMPARE(lastSent().dayCount, DayCount::PerPeriod);
    QVERIFY(find<QLabel>("lblConventionsMessage")->text().contains(u"360"));
    // Back to a frequency with a calendar: the day count chosen applies.
    m_ui->panel->setLoan(test::defaultLoan());
    // The list kept its choice while that choice was left out, so setLoan alone brings Thirty360
    // back without any key.
    QCOMPARE(lastSent().dayCount, DayCount::Thirty360);
}

void TestLenderConventionsPanel::aMultipleOfZeroIsRefused()
{
    // Two Down presses reach up to a multiple, which enables the multiple field. Worked: typing 5
    // sends a multiple of 500 and 10.00 sends 1000, so the multiple is held in cents.
    auto *rounding = find<QComboBox>("cmbPaymentRounding");
    rounding->setFocus(Qt::TabFocusReason);
    QTest::keyClick(rounding, Qt::Key_Down);
    QTest::keyClick(rounding, Qt::Key_Down);
    auto *multiple = find<QLineEdit>("edtRoundingMultiple");
    QVERIFY(multiple->isEnabled());
    test::typeInto(multiple, QStringLiteral("5"));
    QCOMPARE(lastSent().paymentMultiple, 500);
    // A multiple of 0 cannot be rounded up to, so the panel falls back to the nearest cent and
    // says why; the next valid entry restores UpToMultiple.
    test::typeInto(multiple, QStringLiteral("0"));
    QCOMPARE(lastSent().paymentRounding, PaymentRounding::NearestCent);
    QVERIFY(!find<QLabel>("lblConventionsMessage")->text().isEmpty());
    test::typeInto(multiple, QStringLiteral("10.00"));
    QCOMPARE(lastSent().paymentRounding, PaymentRounding::UpToMultiple);
    QCOMPARE(lastSent().paymentMultiple, 1000);
}

void TestLenderConventionsPanel::theWheelPassesOverUnfocusedLists()
{
    // The focus is parked on a field outside the group, so neither the lists nor the spin box has
    // it when the wheel turns.
    find<QLineEdit>("edtAffordablePayment")->setFocus(Qt::OtherFocusReason);
    for (const char *name : {"cmbDayCount", "cmbPaymentRounding", "cmbInterestRounding"}) {
        auto *list = find<QComboBox>(name);
        // Whichever way the wheel turns, an unfocused list must keep its first entry.
        test::turnWheel(list, -2);
        QCOMPARE(list->currentIndex(), 0);
    }
    auto *spin = find<QSpinBox>("spnCompounding");
    test::turnWheel(spin, 2);
    QCOMPARE(spin->value(), 0);
    // Either nothing was sent or only the defaults: the wheel changed no convention.
    QVERIFY(m_sent.isEmpty() || lastSent() == LenderConventions());
}

void TestLenderConventionsPanel::aDateInPlaceOfTheNumberGivesADatedExtra()
{
    auto *number = find<QLineEdit>("edtExtraNumber");
    auto *amount = find<QLineEdit>("edtExtraAmount");
    auto *list = find<QTableWidget>("tblOneOffExtras");
    // Return in the amount field adds the row, the same path a keyboard user takes.
    const auto add = [&](const QString &where, const QString &howMuch) {
        test::typeInto(number, where);
        test::typeInto(amount, howMuch);
        QTest::keyClick(amount, Qt::Key_Return);
    };
    // Without dates the row is listed but left out, and said so.
    add(QStringLiteral("2025-03-17"), QStringLiteral("100"));
    // The date is kept as a row even though an undated loan cannot place it; it only counts once a
    // start date gives the payments dates.
    QCOMPARE(list->rowCount(), 1);
    QVERIFY(m_ui->panel->extras().dated.isEmpty());
    QVERIFY(find<QLabel>("lblOneOffMessage")->text().contains(u"outside the loan"));

    // A start date dates the loan (first payment a month on): now it counts.
    auto *start = find<QCheckBox>("chkStartDate");
    start->setFocus(Qt::TabFocusReason);
    QTest::keyClick(start, Qt::Key_Space);
    find<QDateEdit>("dteStartDate")->setDate(QDate(2025, 1, 1));
    // Amounts are in cents: 100 typed is 10000.
    QCOMPARE(m_ui->panel->extras().dated,
             (QList<schedule::DatedExtra>{{QDate(2025, 3, 17), 10000}}));

    // A second on the same date adds up; a payment number sorts before dates;
    // a date after the last payment (1 December 2054) is left out.
    add(QStringLiteral("2025-03-17"), QStringLiteral("50"));
    add(QStringLiteral("12"), QStringLiteral("7"));
    add(QStringLiteral("2055-01-15"), QStringLiteral("1"));
    // Four adds but three rows: the two on 17 March 2025 merge into one row of 150.00 (15000
    // cents), and payment 12 sorts to row 0 ahead of the dated rows, leaving the merged row at 1
    // and the 2055 row at 2.
    QCOMPARE(list->rowCount(), 3);
    QCOMPARE(list->item(0, 0)->text(), QStringLiteral("12"));
    QCOMPARE(m_ui->panel->extras().dated,
             (QList<schedule::DatedExtra>{{QDate(2025, 3, 17), 15000}}));
    QCOMPARE(m_ui->panel->extras().oneOffs, (QList<schedule::OneOffExtra>{{12, 700}}));

    // Selected and changed to a payment number, it joins the numbered rows.
    list->setFocus(Qt::TabFocusReason);
    // Row 1 is the merged 17 March row; changing its number to 13 turns its 150.00 into a one-off
    // for payment 13, and the dated list empties because the 2055 row still lies past the last
    // payment.
    list->selectRow(1);
    test::typeInto(number, QStringLiteral("13"));
    QTest::mouseClick(find<QPushButton>("btnChangeExtra"), Qt::LeftButton);
    QVERIFY(m_ui->panel->extras().dated.isEmpty());
    QCOMPARE(m_ui->panel->extras().oneOffs, (QList<schedule::OneOffExtra>{{12, 700}, {13, 15000}}));
}

QTEST_MAIN(TestLenderConventionsPanel)
#include "tst_LenderConventionsPanel.moc"
