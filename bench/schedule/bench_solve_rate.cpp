// Solving for the rate over a table of 1,000 loans against computing their
// payments once: a bounded Newton needs a handful of payment evaluations
// (median ratio <= 50).
#include "bench/support/RatioReporter.h"
#include "loan/schedule/Solvers.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace norvale::schedule;

// A loan together with the payment makeCases computed for it, so the rate benchmark solves back
// from a payment that is known to fit the loan.
struct Case {
    Loan loan;
    Cents payment;
};

std::vector<Case> makeCases()
{
    std::vector<Case> cases;
    for (int k = 0; k < 1000; ++k) {
        Loan loan;
        // Amounts run from 100,000 to 100,099,000 cents; k = 1 gives 100,000 + 7,919 × 1000 =
        // 8,019,000.
        loan.amount = 100'000 + static_cast<Cents>((k * 7919) % 100'000) * 1000;
        // Every frequency but Constant, the first row of the table.
        loan.frequency = *norvale::calc::frequencyAt(1 + k % 9);
        // Counts run from 12 to 480; k = 1 gives 12 + 37 = 49.
        loan.count = 12 + (k * 37) % 469;
        // Rates run from 500,000 to 24,499,000 millionths; k = 1 gives (500 + 613) × 1000 =
        // 1,113,000.
        loan.rateMillionths = (500 + (k * 613) % 24'000) * 1000;
        cases.push_back({loan, regularPayment(loan).value()});
    }
    return cases;
}

// Built once before main, so neither benchmark times building the cases or their payments.
const std::vector<Case> cases = makeCases();

void BM_PaymentsOfAThousandLoans(benchmark::State &state)
{
    for (auto _ : state) {
        for (const Case &c : cases)
            benchmark::DoNotOptimize(regularPayment(c.loan).value());
    }
    // Items are loans, so the console shows a per-loan rate that compares directly with the rate
    // benchmark's.
    state.SetItemsProcessed(state.iterations() * static_cast<long>(cases.size()));
}
BENCHMARK(BM_PaymentsOfAThousandLoans)->Repetitions(9);

void BM_RatesOfAThousandLoans(benchmark::State &state)
{
    long roundedBack = 0;
    for (auto _ : state) {
        // Reset on every pass, so the counter reports one pass's count, at most 1,000.
        roundedBack = 0;
        for (const Case &c : cases) {
            const Result<RateSolution> solved = solveRate(c.loan, c.payment);
            // A loan counts only when the solve succeeded and its solution rounds back; the bool
            // adds 0 or 1.
            roundedBack += solved.ok() && solved->roundsBack;
        }
        benchmark::DoNotOptimize(roundedBack);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(cases.size()));
    state.counters["rounded_back"] = static_cast<double>(roundedBack);
}
BENCHMARK(BM_RatesOfAThousandLoans)->Repetitions(9);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    using norvale::bench::RatioReporter;
    RatioReporter reporter({{"BM_RatesOfAThousandLoans", "BM_PaymentsOfAThousandLoans", 50.0}},
                           RatioReporter::Statistic::Median);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
