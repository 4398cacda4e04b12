// Opening a scenario file (4 offers and schedules of 10,950 daily payments)
// until every open window has repainted, against putting the same values
// into the same windows by their own setters, as typing them in would
// (ratio <= 1.5). The main window has the schedule and Compare Offers
// windows open; two scenarios take turns so each round changes every part.
// Offscreen.
#include "bench/support/RatioReporter.h"
#include "loan/scenario/ScenarioFile.h"
#include "platform/Desktop.h"
#include "shell/MainWindow.h"
#include "windows/offers/CompareOffersWindow.h"
#include "windows/panel/CalculatorPanel.h"
#include "windows/schedule/ScheduleTableView.h"
#include "windows/schedule/ScheduleWindow.h"
#include "windows/whatif/LoanStructurePanel.h"
#include "windows/whatif/WhatIfPanel.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace norvale;

// Unsaved changes are dropped without a question: no box ever waits here.
class DiscardingDesktop final : public Desktop {
public:
    // Each override answers at once, with no user interface: No to every message, empty results
    // from both file dialogs, and false from openTarget and startProgram.
    MessageAnswer showMessage(const MessageRequest &) override { return MessageAnswer::No; }
    SaveDialogResult runSaveDialog(const SaveDialogRequest &) override { return {}; }
    SaveDialogResult runOpenDialog(const OpenDialogRequest &) override { return {}; }
    bool openTarget(const QString &) override { return false; }
    void beep() override {}
    bool startProgram(const QString &, const QStringList &) override { return false; }
    void requestTerminate() override {}
};

// Amounts are in hundredths: 250'000'00 is 250,000.00, as the /100 in BM_SameValuesTypedIn shows.
// There are 10,950 Daily365 payments. The one rate change at 1,826 adds 500,000 millionths. Offer
// k adds 250,000·k millionths to the rate, and its points go from 3,000,000 millionths for k = 0
// down to 0 for k = 3.
scenario::Scenario dailyScenario(qint64 rateMillionths)
{
    scenario::Scenario s;
    s.loan = {250'000'00, calc::Frequency::Daily365, 10'950, rateMillionths};
    s.extras = schedule::ExtraPayments(5'00, {{365, 1'000'00}, {730, 2'000'00}});
    s.structure.rateChanges = {{1'826, rateMillionths + 500'000}};
    for (int k = 0; k < 4; ++k) {
        offers::Offer offer;
        offer.name = QStringLiteral("Offer %1").arg(k + 1);
        offer.loan = {250'000'00, calc::Frequency::Daily365, 10'950, rateMillionths + 250'000 * k};
        offer.fees.pointsMillionths = 1'000'000 * (3 - k);
        offer.fees.paidAtClosing = 1'500'00;
        s.offers << offer;
    }
    return s;
}

// Records every watched object that got a paint. It returns false so painting is not blocked.
class PaintWatch : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted.insert(watched);
        return false;
    }
    QSet<QObject *> painted;
};

// The main window with both windows open, and what must repaint.
struct Windows {
    // The main window is given this folder's path, and both scenario files are written into it.
    QTemporaryDir folder;
    DiscardingDesktop desktop;
    // Held by pointer so it can be made after setDesktop.
    std::unique_ptr<MainWindow> main;
    offerswindow::CompareOffersWindow *offers = nullptr;
    whatif::WhatIfPanel *whatIf = nullptr;
    QList<QWidget *> repainted;
    PaintWatch watch;
    QString files[2];

    Windows()
    {
        // Installed before MainWindow is built, so any question the window asks is answered by
        // DiscardingDesktop.
        setDesktop(&desktop);
        main = std::make_unique<MainWindow>(folder.path());
        main->show();
        // Triggering the two menu actions opens the schedule window and the Compare Offers window.
        // Both windows are then found by object name.
        main->findChild<QAction *>(QStringLiteral("mnuFileSchedule"))->trigger();
        main->findChild<QAction *>(QStringLiteral("mnuFileCompareOffers"))->trigger();
        offers = main->findChild<offerswindow::CompareOffersWindow *>(QStringLiteral("frmCompareOffers"));
        whatIf = main->findChild<whatif::WhatIfPanel *>(QStringLiteral("pnlWhatIf"));
        auto *schedule = main->findChild<schedulewindow::ScheduleWindow *>(QStringLiteral("frmSchedule"));
        // The end of a round: the schedule table's viewport, the offer figures' viewport and the
        // cost chart must all have painted.
        repainted = {schedule->table()->viewport(),
                     offers->findChild<QTableWidget *>(QStringLiteral("tblOfferFigures"))->viewport(),
                     offers->findChild<QWidget *>(QStringLiteral("chtCostOverTime"))};
        for (QWidget *widget : repainted)
            widget->installEventFilter(&watch);
        // s0 has rate 5,000,000 and s1 has 6,000,000. A file is written only if it opened.
        for (int k = 0; k < 2; ++k) {
            files[k] = folder.filePath(QStringLiteral("s%1.norvale-loan").arg(k));
            QFile file(files[k]);
            if (file.open(QIODevice::WriteOnly))
                file.write(scenario::scenarioFileBytes(dailyScenario(5'000'000 + 1'000'000 * k)));
        }
        // The first paints after showing happen here, before any timing.
        QCoreApplication::processEvents();
    }
    // Unsets the desktop so no global pointer is left to the destroyed member.
    ~Windows() { setDesktop(nullptr); }

    // recomputeNow starts the offers computation without waiting. Then events are handled in
    // rounds of at most 5 ms until all three watched widgets have painted since the last clear.
    void waitForRepaint()
    {
        offers->recomputeNow();
        for (;;) {
            bool all = true;
            for (QWidget *widget : repainted)
                all = all && watch.painted.contains(widget);
            if (all)
                return;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }
};

void BM_OpenScenarioFile(benchmark::State &state)
{
    Windows windows;
    int turn = 0;
    for (auto _ : state) {
        // Cleared before the change, so only paints caused by this round count.
        windows.watch.painted.clear();
        // turn ^= 1 opens files[1] first, then files[0], and so on. Any question about unsaved
        // changes is answered No by DiscardingDesktop.
        windows.main->openScenario(windows.files[turn ^= 1]);
        windows.waitForRepaint();
    }
}
BENCHMARK(BM_OpenScenarioFile)->Unit(benchmark::kMillisecond)->Repetitions(9);

void BM_SameValuesTypedIn(benchmark::State &state)
{
    Windows windows;
    // The same two scenarios as in the files, in the same alternation, starting from index 1.
    const scenario::Scenario scenarios[2] = {dailyScenario(5'000'000), dailyScenario(6'000'000)};
    int turn = 0;
    for (auto _ : state) {
        windows.watch.painted.clear();
        const scenario::Scenario &s = scenarios[turn ^= 1];
        // The amount goes from hundredths to a double (250'000'00 becomes 250000.0), and the count
        // is narrowed to int.
        windows.main->panel()->showLoan({static_cast<double>(s.loan.amount) / 100, s.loan.frequency,
                                         static_cast<int>(s.loan.count),
                                         schedule::rateFromMillionths(s.loan.rateMillionths)});
        windows.whatIf->setExtras(s.extras);
        // The extras and the structure go into the what-if panel, and the offers into the Compare
        // Offers window, each through its own setter.
        windows.whatIf->structurePanel()->setStructure(s.structure);
        windows.offers->setOffers(s.offers, false);
        windows.waitForRepaint();
    }
}
// Nine repetitions, because the reporter compares medians.
BENCHMARK(BM_SameValuesTypedIn)->Unit(benchmark::kMillisecond)->Repetitions(9);

} // namespace

int main(int argc, char **argv)
{
    // Keeps a platform that is already set, otherwise offscreen.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    using norvale::bench::RatioReporter;
    // Opening a file may take at most 1.5 times as long as the setters, compared by median.
    RatioReporter reporter({{"BM_OpenScenarioFile", "BM_SameValuesTypedIn", 1.5}},
                           RatioReporter::Statistic::Median);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
