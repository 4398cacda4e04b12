// One whole calculation pass on the panel against the bare cost of putting
// new texts into its four outputs (payment, two totals, term label). The
// pass adds reading the inputs, the arithmetic and the number texts, and it
// also changes the amount borrowed each time so that every output changes.
// Target ratio <= 3.
#include "bench/support/RatioReporter.h"
#include "windows/panel/AmountEdit.h"
#include "windows/panel/CalculatorPanel.h"

#include <QApplication>
#include <QLabel>

#include <benchmark/benchmark.h>

namespace {

norvale::CalculatorPanel *panel = nullptr;
const long double loans[] = {100000.0L, 200000.0L};
// The texts a pass leaves in the four outputs, for each of the two loans.
QString outputTexts[2][4];

void recordOutputTexts()
{
    for (int turn = 0; turn < 2; ++turn) {
        panel->edtLoan()->setValue(loans[turn]);
        panel->calculate(panel);
        outputTexts[turn][0] = panel->edtPayment()->text();
        outputTexts[turn][1] = panel->edtInterestPaid()->text();
        outputTexts[turn][2] = panel->edtTotalPaid()->text();
        outputTexts[turn][3] = panel->lblTerm()->text();
    }
}

void BM_CalculationPass(benchmark::State &state)
{
    int turn = 0;
    for (auto _ : state) {
        panel->edtLoan()->setValue(loans[turn]);
        panel->calculate(panel);
        turn ^= 1;
    }
}
BENCHMARK(BM_CalculationPass);

void BM_SetOutputTexts(benchmark::State &state)
{
    // The same texts the pass writes, in the same alternation.
    int turn = 0;
    for (auto _ : state) {
        panel->edtPayment()->setText(outputTexts[turn][0]);
        panel->edtInterestPaid()->setText(outputTexts[turn][1]);
        panel->edtTotalPaid()->setText(outputTexts[turn][2]);
        panel->lblTerm()->setText(outputTexts[turn][3]);
        turn ^= 1;
    }
}
BENCHMARK(BM_SetOutputTexts);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    norvale::CalculatorPanel calculator(nullptr, norvale::calc::NumberLocale::unitedStates());
    calculator.show();
    QApplication::processEvents();
    panel = &calculator;
    recordOutputTexts();

    norvale::bench::RatioReporter reporter({{"BM_CalculationPass", "BM_SetOutputTexts", 3.0}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
