// What norvale-loan schedule does for 1,000,000 payments without the
// process around it: the loan read, the schedule built and written as CSV
// to /dev/null; against writing the same CSV bytes, already in memory, to
// /dev/null in the same 64 KiB chunks (a write to /dev/null reads nothing,
// so also against copying them through a chunk first, as a writer must).
#include "bench/support/RatioReporter.h"
#include "loan/core/Frequency.h"
#include "loan/schedule/Schedule.h"
#include "loan/schedule/ScheduleText.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace norvale::schedule;

// 100,000,000.00 daily at 0.1% over a million payments, as bench/cli/run.sh.
LoanInputs millionInputs()
{
    LoanInputs inputs;
    inputs.amount = 100'000'000;
    inputs.frequency = norvale::calc::Frequency::Daily365;
    inputs.count = 1'000'000;
    inputs.rate = 0.1;
    return inputs;
}

QByteArray millionCsv()
{
    const Schedule schedule = buildSchedule(millionInputs());
    return scheduleCsv(schedule, scheduleColumns(schedule, PaymentDates()));
}

constexpr qsizetype chunkSize = 1 << 16;

void BM_ScheduleCsvToDevNull(benchmark::State &state)
{
    QFile devNull(QStringLiteral("/dev/null"));
    devNull.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (auto _ : state) {
        const Result<Loan> loan = loanFromInputs(millionInputs());
        const Schedule schedule = buildSchedule(*loan);
        const PaymentDates dates;
        benchmark::DoNotOptimize(
            writeScheduleCsv(devNull, schedule, scheduleColumns(schedule, dates), dates));
    }
}
BENCHMARK(BM_ScheduleCsvToDevNull)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_SameBytesFromMemory(benchmark::State &state)
{
    const QByteArray bytes = millionCsv();
    const int devNull = ::open("/dev/null", O_WRONLY);
    for (auto _ : state) {
        for (qsizetype at = 0; at < bytes.size(); at += chunkSize) {
            const auto size = static_cast<size_t>(std::min(chunkSize, bytes.size() - at));
            benchmark::DoNotOptimize(::write(devNull, bytes.constData() + at, size));
        }
    }
    ::close(devNull);
}
BENCHMARK(BM_SameBytesFromMemory)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_SameBytesCopiedFromMemory(benchmark::State &state)
{
    const QByteArray bytes = millionCsv();
    QByteArray chunk(chunkSize, '\0');
    const int devNull = ::open("/dev/null", O_WRONLY);
    for (auto _ : state) {
        for (qsizetype at = 0; at < bytes.size(); at += chunkSize) {
            const auto size = static_cast<size_t>(std::min(chunkSize, bytes.size() - at));
            std::memcpy(chunk.data(), bytes.constData() + at, size);
            benchmark::DoNotOptimize(::write(devNull, chunk.constData(), size));
        }
    }
    ::close(devNull);
}
BENCHMARK(BM_SameBytesCopiedFromMemory)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    using norvale::bench::RatioReporter;
    RatioReporter reporter({{"BM_ScheduleCsvToDevNull", "BM_SameBytesFromMemory", 1.5},
                            {"BM_ScheduleCsvToDevNull", "BM_SameBytesCopiedFromMemory", 1.5}},
                           RatioReporter::Statistic::Median);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
