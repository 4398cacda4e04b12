// The main window's link to the schedule window: built on first use, it
// and its what-if panel follow the calculator panel's loan model, which
// every successful pass publishes to and a failed one leaves as it was.
#include "shell/MainWindow.h"

#include "windows/panel/CalculatorPanel.h"

#include "windows/schedule/ScheduleWindow.h"
#include "windows/whatif/WhatIfPanel.h"

namespace norvale {

void MainWindow::reportFailedPasses()
{
    connect(m_panel, &CalculatorPanel::passFailedUnexpectedly, this, &MainWindow::showGeneralError);
}

void MainWindow::showSchedule()
{
    if (!m_scheduleWindow) {
        m_scheduleWindow = new schedulewindow::ScheduleWindow(m_locale, this);
        m_scheduleWindow->followLoan(m_panel->loanModel());
        addWhatIfPanel(m_scheduleWindow);
    }
    m_scheduleWindow->showOver(this);
}

// The what-if inputs sit in the schedule window and work on the same loan;
// a solved value the user takes goes to the loan model, and the panel's
// pass over it brings the main window, its last values and the schedule
// into agreement.
void MainWindow::addWhatIfPanel(schedulewindow::ScheduleWindow *window)
{
    auto *whatIf = new whatif::WhatIfPanel(nullptr, m_locale);
    window->setWhatIfPanel(whatIf);
    whatIf->followLoan(m_panel->loanModel());
    connect(whatIf, &whatif::WhatIfPanel::extrasChanged, window,
            &schedulewindow::ScheduleWindow::setExtras);
    connect(whatIf, &whatif::WhatIfPanel::firstPaymentDateChanged, window,
            &schedulewindow::ScheduleWindow::setFirstPaymentDate);
    connect(whatIf, &whatif::WhatIfPanel::structureChanged, window,
            &schedulewindow::ScheduleWindow::setStructure);
    connect(whatIf, &whatif::WhatIfPanel::conventionsChanged, window,
            &schedulewindow::ScheduleWindow::setConventions);
    connect(window, &schedulewindow::ScheduleWindow::scheduleChanged, whatIf, [window, whatIf] {
        const auto shown = window->schedule();
        whatIf->setScheduleEnd(shown && shown->isValid() ? shown->summary().paymentsMade : 0);
    });
    followScenarioInWhatIf(whatIf);
    window->addAction(m_undoAction);
    window->addAction(m_redoAction);
}

} // namespace norvale
