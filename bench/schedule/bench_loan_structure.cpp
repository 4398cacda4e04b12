// Loan structures in the builder: a million-payment schedule with 100 rate
// changes against the same loan without them (ratio <= 1.3), and
// recomputing a 10,950-payment schedule after a keystroke in a rate-change
// field against the same schedule without a structure (ratio <= 2).
#include "bench/support/RatioReporter.h"
#include "loan/schedule/LoanStructure.h"
#include "loan/schedule/Schedule.h"

#include <benchmark/benchmark.h>

namespace {

using namespace norvale::schedule;

// 100,000,000.00 daily at 0.1% over a million payments.
const Loan millionLoan{10'000'000'000, norvale::calc::Frequency::Daily365, 1'000'000, 100'000};
// 250,000.00 daily at 6% over 30 years.
const Loan dailyLoan{25'000'000, norvale::calc::Frequency::Daily365, 10'950, 6'000'000};

// A change every 9,900 payments, the rate going between 0.1% and 0.15%.
LoanStructure hundredRateChanges()
{
    LoanStructure structure;
    for (int k = 1; k <= 100; ++k)
        structure.rateChanges << RateChange{k * 9'900 + 1, k % 2 == 1 ? 150'000 : 100'000};
    return structure;
}

void BM_MillionPaymentsPlain(benchmark::State &state)
{
    for (auto _ : state) {
        const Schedule schedule = buildSchedule(millionLoan);
        benchmark::DoNotOptimize(schedule.summary().totalInterest);
    }
}
BENCHMARK(BM_MillionPaymentsPlain)->Unit(benchmark::kMillisecond)->Repetitions(7);

void BM_MillionPaymentsWith100RateChanges(benchmark::State &state)
{
    const LoanStructure structure = hundredRateChanges();
    for (auto _ : state) {
        const Schedule schedule = buildSchedule(millionLoan, {}, structure);
        benchmark::DoNotOptimize(schedule.summary().totalInterest);
    }
    const Schedule schedule = buildSchedule(millionLoan, {}, structure);
    state.counters["rates"] = static_cast<double>(schedule.rateChanges().size());
}
BENCHMARK(BM_MillionPaymentsWith100RateChanges)->Unit(benchmark::kMillisecond)->Repetitions(7);

void BM_DailyScheduleWithoutStructure(benchmark::State &state)
{
    for (auto _ : state) {
        const Schedule schedule = buildSchedule(dailyLoan);
        benchmark::DoNotOptimize(schedule.summary().totalInterest);
    }
}
BENCHMARK(BM_DailyScheduleWithoutStructure)->Unit(benchmark::kMicrosecond)->Repetitions(9);

// What one keystroke in a rate-change field costs the window: read the
// typed rate, then build the schedule with the structure (with no extras
// it is the one schedule the window shows and compares with).
void BM_DailyScheduleAfterARateChangeKeystroke(benchmark::State &state)
{
    LoanStructure structure;
    structure.rateChanges = {{1'826, 5'250'000}, {3'651, 0}};
    const norvale::calc::NumberLocale locale;
    for (auto _ : state) {
        const Result<qint64> rate = readRateMillionths(u"6.75", locale);
        structure.rateChanges[1].rateMillionths = *rate;
        const Schedule schedule = buildSchedule(dailyLoan, {}, structure);
        benchmark::DoNotOptimize(schedule.summary().totalInterest);
    }
}
BENCHMARK(BM_DailyScheduleAfterARateChangeKeystroke)->Unit(benchmark::kMicrosecond)->Repetitions(9);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    using norvale::bench::RatioReporter;
    RatioReporter reporter(
        {{"BM_MillionPaymentsWith100RateChanges", "BM_MillionPaymentsPlain", 1.3},
         {"BM_DailyScheduleAfterARateChangeKeystroke", "BM_DailyScheduleWithoutStructure", 2.0}},
        RatioReporter::Statistic::Median);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
