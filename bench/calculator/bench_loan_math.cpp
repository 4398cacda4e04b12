// calcPayment against what it cannot do without: one logarithm and one
// exponential in extended precision, on the same inputs. The error checks,
// divisions and roundings around them should cost little (ratio <= 1.5).
#include "bench/support/RatioReporter.h"
#include "loan/core/Frequency.h"
#include "loan/core/LoanMath.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

namespace {

struct Case {
    int count;
    norvale::calc::Frequency frequency;
    long double amount;
    long double rate;
    long double base;     // 1 + the periodic rate
    long double exponent; // -count
};

constexpr std::size_t caseCount = 256;

std::array<Case, caseCount> makeCases()
{
    std::array<Case, caseCount> cases{};
    for (std::size_t k = 0; k < caseCount; ++k) {
        Case &c = cases[k];
        c.count = 12 + static_cast<int>((k * 37) % 469);
        // Every frequency but Constant, the first row of the table.
        c.frequency = *norvale::calc::frequencyAt(1 + static_cast<int>(k % 9));
        c.amount = 1000.0L + static_cast<long double>((k * 7919) % 1000000);
        c.rate = 1.0L + static_cast<long double>(k % 20) + 0.125L * static_cast<long double>(k % 8);
        const long double i = c.rate / 100 / norvale::calc::periodicRateDivisor(c.frequency);
        c.base = 1 + i;
        c.exponent = -static_cast<long double>(c.count);
    }
    return cases;
}

const std::array<Case, caseCount> cases = makeCases();

void BM_CalcPayment(benchmark::State &state)
{
    for (auto _ : state) {
        for (const Case &c : cases)
            benchmark::DoNotOptimize(
                norvale::calc::calcPayment(c.count, c.frequency, c.amount, c.rate));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(caseCount));
}
BENCHMARK(BM_CalcPayment);

void BM_BareLogExp(benchmark::State &state)
{
    for (auto _ : state) {
        for (const Case &c : cases)
            benchmark::DoNotOptimize(std::exp(std::log(c.base) * c.exponent));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(caseCount));
}
BENCHMARK(BM_BareLogExp);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    norvale::bench::RatioReporter reporter({{"BM_CalcPayment", "BM_BareLogExp", 1.5}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
