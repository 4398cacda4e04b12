// Building schedules: a million payments against a bare loop doing the same
// integer multiply, divide and subtract per row (ratio <= 2, rows at most 64
// bytes each), and recomputing a 10,950-payment schedule after a keystroke
// in the extra field against the same schedule without extras (ratio <= 2).
#include "bench/support/RatioReporter.h"
#include "loan/schedule/Schedule.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace {

using namespace norvale::schedule;

// 100,000,000.00 daily at 0.1% over a million payments: it amortises over
// the whole run, so every row does its arithmetic.
const Loan millionLoan{10'000'000'000, norvale::calc::Frequency::Daily365, 1'000'000, 100'000};
// 250,000.00 daily at 6% over 30 years.
const Loan dailyLoan{25'000'000, norvale::calc::Frequency::Daily365, 10'950, 6'000'000};

void BM_MillionPaymentSchedule(benchmark::State &state)
{
    for (auto _ : state) {
        const Schedule schedule = buildSchedule(millionLoan);
        benchmark::DoNotOptimize(schedule.summary().totalInterest);
    }
    const Schedule schedule = buildSchedule(millionLoan);
    state.counters["bytes_per_row"] =
        static_cast<double>(schedule.rowMemoryBytes()) / static_cast<double>(schedule.rowCount());
}
BENCHMARK(BM_MillionPaymentSchedule)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The same rows' arithmetic with nothing around it: interest as balance ×
// thousandths / denominator rounded half-up, principal, new balance.
void BM_BareMillionRowLoop(benchmark::State &state)
{
    const Cents payment = regularPayment(millionLoan).value();
    const PeriodicRate rate(millionLoan.rateMillionths, millionLoan.frequency);
    const qint64 numerator = rate.numerator();
    const qint64 denominator = rate.denominator();
    for (auto _ : state) {
        Cents balance = millionLoan.amount;
        Cents cumulative = 0;
        benchmark::DoNotOptimize(balance);
        for (qint64 period = 0; period < millionLoan.count; ++period) {
            const Cents interest = (balance * numerator + denominator / 2) / denominator;
            balance -= payment - interest;
            cumulative += interest;
        }
        benchmark::DoNotOptimize(balance);
        benchmark::DoNotOptimize(cumulative);
    }
}
BENCHMARK(BM_BareMillionRowLoop)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_DailyScheduleWithoutExtras(benchmark::State &state)
{
    for (auto _ : state) {
        const Schedule schedule = buildSchedule(dailyLoan);
        benchmark::DoNotOptimize(schedule.summary().totalInterest);
    }
}
BENCHMARK(BM_DailyScheduleWithoutExtras)->Unit(benchmark::kMicrosecond)->Repetitions(9);

// What one keystroke in the extra field costs: read the typed amount, build
// the schedule with it and the one-offs, compare with the schedule without
// extras, which the window keeps from when the loan last changed.
void BM_DailyScheduleAfterAnExtraKeystroke(benchmark::State &state)
{
    const Schedule withoutExtras = buildSchedule(dailyLoan);
    const QList<OneOffExtra> oneOffs{{365, 100000}, {730, 100000}, {3650, 500000}};
    for (auto _ : state) {
        const Result<Cents> perPayment = readExtraAmount(u"0.25");
        const Schedule schedule = buildSchedule(dailyLoan, ExtraPayments{*perPayment, oneOffs});
        benchmark::DoNotOptimize(savingsAgainst(schedule, withoutExtras).interestSaved);
    }
    const Schedule schedule = buildSchedule(dailyLoan, ExtraPayments{25, oneOffs});
    state.counters["rows"] = static_cast<double>(schedule.rowCount());
}
BENCHMARK(BM_DailyScheduleAfterAnExtraKeystroke)->Unit(benchmark::kMicrosecond)->Repetitions(9);

// Resident memory in bytes, from /proc.
long residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

void reportResidentMemory()
{
    const long before = residentBytes();
    const Schedule schedule = buildSchedule(millionLoan);
    const long after = residentBytes();
    std::printf("resident memory of a %lld-row schedule: %.1f bytes a row "
                "(sizeof row %zu, target <= 64)\n",
                static_cast<long long>(schedule.rowCount()),
                static_cast<double>(after - before) / static_cast<double>(schedule.rowCount()),
                sizeof(ScheduleRow));
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    using norvale::bench::RatioReporter;
    RatioReporter reporter(
        {{"BM_MillionPaymentSchedule", "BM_BareMillionRowLoop", 2.0},
         {"BM_DailyScheduleAfterAnExtraKeystroke", "BM_DailyScheduleWithoutExtras", 2.0}},
        RatioReporter::Statistic::Median);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reportResidentMemory();
    benchmark::Shutdown();
    return 0;
}
