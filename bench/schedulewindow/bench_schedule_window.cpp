// Opening the schedule window until its first paint on 10,950 payments
// (Daily 365, 30 years) against 12 payments (ratio <= 1.5), and painting
// the chart for 1,000,000 periods against 1,000 (ratio <= 2). Offscreen.
#include "bench/support/RatioReporter.h"
#include "windows/schedule/ScheduleChart.h"
#include "windows/schedule/ScheduleTableView.h"
#include "windows/schedule/ScheduleWindow.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using namespace norvale::schedule;
using norvale::calc::Frequency;
using namespace norvale::schedulewindow;

// Counts the paint events of the widgets a first showing must paint.
class PaintWatch : public QObject {
public:
    // Records every watched object that gets a paint event, and returns false so the event still
    // reaches the widget and it paints as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted.insert(watched);
        return false;
    }
    // A set, so a widget painted several times still counts once.
    QSet<QObject *> painted;
};

void openUntilFirstPaint(benchmark::State &state, const LoanInputs &inputs)
{
    // A fresh window on every iteration, so each timing covers construction, setLoan, show and
    // both first paints.
    for (auto _ : state) {
        ScheduleWindow window(norvale::calc::NumberLocale::unitedStates());
        PaintWatch watch;
        // The table's rows are painted on its viewport, so that is the widget watched, not the
        // view itself.
        QWidget *table = window.table()->viewport();
        QWidget *chart = window.chart();
        // Filters go in before setLoan and show so that no early paint is missed.
        table->installEventFilter(&watch);
        chart->installEventFilter(&watch);
        window.setLoan(inputs);
        window.show();
        // Runs the event loop, at most 5 ms per call, until both the table and the chart have
        // painted at least once.
        while (!watch.painted.contains(table) || !watch.painted.contains(chart))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        benchmark::DoNotOptimize(window.schedule()->summary().totalInterest);
    }
}

void BM_OpenWindow12Payments(benchmark::State &state)
{
    openUntilFirstPaint(state, {3000, Frequency::Monthly, 12, 6});
}
BENCHMARK(BM_OpenWindow12Payments)->Unit(benchmark::kMillisecond)->Repetitions(9);

void BM_OpenWindow10950Payments(benchmark::State &state)
{
    openUntilFirstPaint(state, {250000, Frequency::Daily365, 10950, 6});
}
BENCHMARK(BM_OpenWindow10950Payments)->Unit(benchmark::kMillisecond)->Repetitions(9);

// The chart as the window paints it again and again (a hover moving, a
// window over it), at one plot size.
void paintChart(benchmark::State &state, qint64 count)
{
    // 100,000,000.00 daily at 0.1%: it amortises over the whole run.
    const auto schedule = std::make_shared<const Schedule>(
        buildSchedule(Loan{10'000'000'000, Frequency::Daily365, count, 100'000}));
    // One render before timing, so costs paid only on a first paint stay out of the loop and each
    // iteration measures a repaint.
    ScheduleChart chart;
    chart.resize(700, 250);
    chart.setData({schedule, schedule, {}, norvale::calc::NumberLocale::unitedStates()});
    QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
    chart.render(&image);
    for (auto _ : state) {
        chart.render(&image);
        // Makes the renders' writes into the image count as observable, so they are not dropped.
        benchmark::ClobberMemory();
    }
}

void BM_PaintChart1000Periods(benchmark::State &state)
{
    paintChart(state, 1000);
}
BENCHMARK(BM_PaintChart1000Periods)->Unit(benchmark::kMicrosecond)->Repetitions(9);

void BM_PaintChartMillionPeriods(benchmark::State &state)
{
    paintChart(state, 1'000'000);
}
BENCHMARK(BM_PaintChartMillionPeriods)->Unit(benchmark::kMicrosecond)->Repetitions(9);

} // namespace

int main(int argc, char **argv)
{
    // Keeps any platform the caller chose and otherwise runs offscreen, so no display is needed;
    // this has to be set before QApplication is built.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // The application exists before any benchmark builds a widget.
    benchmark::Initialize(&argc, argv);
    using norvale::bench::RatioReporter;
    RatioReporter reporter({{"BM_OpenWindow10950Payments", "BM_OpenWindow12Payments", 1.5},
                            {"BM_PaintChartMillionPeriods", "BM_PaintChart1000Periods", 2.0}},
                           RatioReporter::Statistic::Median);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
