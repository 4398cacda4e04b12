// The APR of 1,000 360-payment loans with points and fees against building
// their schedules alone (ratio <= 5), and the Compare Offers window with 4
// offers of 10,950 daily payments from editing one field to the repaint
// against the same with 12-payment offers (ratio <= 2). Offscreen.
#include "bench/support/RatioReporter.h"
#include "loan/apr/LoanApr.h"
#include "windows/offers/CompareOffersWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>

#include <benchmark/benchmark.h>

namespace {

using namespace norvale;
using calc::Frequency;

// 1,000 different loans: amounts, rates, points and fees all vary.
std::vector<apr::FeeLoan> thousandLoans()
{
    // k = 0 gives 10,000,000 with 3000 and k = 999 gives 47,481,481 with 9993, all 360 monthly
    // payments. The three fee values cycle through 0–1,500, grow by 113 from 100,000, and cycle
    // through 0, 50,000 and 100,000.
    std::vector<apr::FeeLoan> loans;
    for (int k = 0; k < 1000; ++k) {
        apr::FeeLoan loan;
        loan.loan = {10'000'000 + k * 37'519, Frequency::Monthly, 360, 3000 + k * 7};
        loan.fees = {static_cast<qint64>(k % 4) * 500, 100'000 + k * 113, (k % 3) * 50'000};
        loans.push_back(loan);
    }
    return loans;
}

// The baseline: only the schedule of each loan's borrowed loan, with its total interest kept live
// so the build is not optimized away.
void BM_Schedules1000Loans(benchmark::State &state)
{
    const auto loans = thousandLoans();
    for (auto _ : state) {
        for (const apr::FeeLoan &loan : loans) {
            const schedule::Schedule built = schedule::buildSchedule(*apr::borrowedLoan(loan));
            benchmark::DoNotOptimize(built.summary().totalInterest);
        }
    }
}
// Nine repetitions, because the reporter compares medians.
BENCHMARK(BM_Schedules1000Loans)->Unit(benchmark::kMillisecond)->Repetitions(9);

// The full APR figures for the same 1,000 loans. The reporter allows five times the schedules-only
// time.
void BM_Apr1000Loans(benchmark::State &state)
{
    const auto loans = thousandLoans();
    for (auto _ : state) {
        for (const apr::FeeLoan &loan : loans) {
            const auto figures = apr::loanAprOf(loan);
            benchmark::DoNotOptimize(figures->rates.apr);
        }
    }
}
BENCHMARK(BM_Apr1000Loans)->Unit(benchmark::kMillisecond)->Repetitions(9);

// Counts the paint events of the widgets an edit must repaint.
class PaintWatch : public QObject {
public:
    // Records every watched object that got a paint. It returns false so the paint still goes
    // through.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted.insert(watched);
        return false;
    }
    QSet<QObject *> painted;
};

// Four offers with the same amount and count. For k = 0 the rate is 6000 with 3,000,000 points
// millionths; for k = 3 it is 6750 with none.
void editToRepaint(benchmark::State &state, Frequency frequency, qint64 count)
{
    offerswindow::CompareOffersWindow window(calc::NumberLocale::unitedStates());
    window.setOfferCount(4);
    for (int k = 0; k < 4; ++k) {
        offers::Offer offer;
        offer.loan = {25'000'000, frequency, count, 6000 + 250 * k};
        offer.fees.pointsMillionths = 1'000'000 * (3 - k);
        offer.fees.paidAtClosing = 150'000;
        window.setOffer(k, offer);
    }
    // The first computation and paints happen here, before the watch is installed, so they are not
    // counted.
    window.recomputeNow();
    window.show();
    QCoreApplication::processEvents();
    auto *rate = window.findChild<QLineEdit *>(QStringLiteral("edtOfferRate2"));
    QWidget *table =
        window.findChild<QTableWidget *>(QStringLiteral("tblOfferFigures"))->viewport();
    QWidget *chart = window.findChild<QWidget *>(QStringLiteral("chtCostOverTime"));
    PaintWatch watch;
    table->installEventFilter(&watch);
    chart->installEventFilter(&watch);
    // The text alternates between 6.5 and 6.25, so every edit is a change of value.
    bool up = false;
    for (auto _ : state) {
        watch.painted.clear();
        rate->setText((up = !up) ? QStringLiteral("6.5") : QStringLiteral("6.25"));
        // The iteration ends only when both the table's viewport and the chart have painted. Each
        // wait round handles events for at most 5 ms.
        window.recomputeNow();
        while (!watch.painted.contains(table) || !watch.painted.contains(chart))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

void BM_EditToRepaint12Payments(benchmark::State &state)
{
    editToRepaint(state, Frequency::Monthly, 12);
}
BENCHMARK(BM_EditToRepaint12Payments)->Unit(benchmark::kMillisecond)->Repetitions(9);

void BM_EditToRepaint10950Payments(benchmark::State &state)
{
    // 10,950 Daily365 payments against the 12 monthly ones. The reporter allows a ratio of two.
    editToRepaint(state, Frequency::Daily365, 10950);
}
BENCHMARK(BM_EditToRepaint10950Payments)->Unit(benchmark::kMillisecond)->Repetitions(9);

} // namespace

int main(int argc, char **argv)
{
    // Keeps a platform that is already set, otherwise offscreen.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    using norvale::bench::RatioReporter;
    RatioReporter reporter({{"BM_Apr1000Loans", "BM_Schedules1000Loans", 5.0},
                            {"BM_EditToRepaint10950Payments", "BM_EditToRepaint12Payments", 2.0}},
                           RatioReporter::Statistic::Median);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
