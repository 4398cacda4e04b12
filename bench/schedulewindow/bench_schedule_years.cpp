// What the year rows add to every change of the schedule: the table model
// taking a schedule of 1,000,000 daily payments (its year subtotals, totals
// and widest cells) against building that schedule, which each change does
// anyway (ratio <= 1.5: one more pass over the rows, gathering sums and
// largest amounts by year). The model only; nothing here runs in CI.
#include "bench/support/RatioReporter.h"
#include "loan/schedule/Schedule.h"
#include "windows/common/ScheduleFormat.h"
#include "windows/schedule/ScheduleTableModel.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace norvale::schedule;
using namespace norvale::schedulewindow;

const Loan millionDaily{10'000'000'000, norvale::calc::Frequency::Daily365, 1'000'000, 100'000};

void BM_BuildMillionPayments(benchmark::State &state)
{
    for (auto _ : state) {
        Schedule schedule = buildSchedule(millionDaily, ExtraPayments{100, {}});
        benchmark::DoNotOptimize(schedule);
    }
}
BENCHMARK(BM_BuildMillionPayments)->Unit(benchmark::kMillisecond)->Repetitions(7);

void BM_ModelTakesMillionPayments(benchmark::State &state)
{
    const auto schedule =
        std::make_shared<const Schedule>(buildSchedule(millionDaily, ExtraPayments{100, {}}));
    const PaymentDates dates(QDate(2026, 1, 31), millionDaily.frequency);
    ScheduleTableModel model(windowCellFormat(norvale::calc::NumberLocale::unitedStates()));
    for (auto _ : state) {
        model.setSchedule(schedule, dates);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(BM_ModelTakesMillionPayments)->Unit(benchmark::kMillisecond)->Repetitions(7);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    using norvale::bench::RatioReporter;
    RatioReporter reporter({{"BM_ModelTakesMillionPayments", "BM_BuildMillionPayments", 1.5}},
                           RatioReporter::Statistic::Median);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
