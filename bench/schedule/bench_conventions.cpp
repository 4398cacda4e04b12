// A lender's day count in the builder: a 1,000,000-payment daily schedule
// under actual/actual (each row's days over its calendar year's length)
// against the same loan under "Per period" (ratio <= 1.5).
#include "bench/support/RatioReporter.h"
#include "loan/schedule/Schedule.h"

#include <benchmark/benchmark.h>

namespace {

using namespace norvale::schedule;

// 100,000,000.00 daily at 0.1% over a million payments, dated from 2024.
const Loan millionLoan{10'000'000'000, norvale::calc::Frequency::Daily365, 1'000'000, 100'000};
const QDate firstPayment(2024, 1, 2);

void BM_MillionDailyPerPeriod(benchmark::State &state)
{
    for (auto _ : state) {
        const Schedule schedule =
            buildSchedule(millionLoan, {}, {}, LenderConventions(), firstPayment);
        benchmark::DoNotOptimize(schedule.summary().totalInterest);
    }
}
BENCHMARK(BM_MillionDailyPerPeriod)->Unit(benchmark::kMillisecond)->Repetitions(7);

void BM_MillionDailyActualActual(benchmark::State &state)
{
    LenderConventions conventions;
    conventions.dayCount = DayCount::ActualActual;
    for (auto _ : state) {
        const Schedule schedule = buildSchedule(millionLoan, {}, {}, conventions, firstPayment);
        benchmark::DoNotOptimize(schedule.summary().totalInterest);
    }
}
BENCHMARK(BM_MillionDailyActualActual)->Unit(benchmark::kMillisecond)->Repetitions(7);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    using norvale::bench::RatioReporter;
    RatioReporter reporter({{"BM_MillionDailyActualActual", "BM_MillionDailyPerPeriod", 1.5}},
                           RatioReporter::Statistic::Median);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
