// The main window's link to the schedule window: it remembers the inputs of
// the last pass that succeeded, builds the window on first use, and hands
// it every later successful pass. A pass that fails hands it nothing.
#include "shell/MainWindow.h"

#include "calculator/panel/CalculatorPanel.h"

#include "calculator/schedulewindow/ScheduleWindow.h"
#include "calculator/whatif/WhatIfPanel.h"

namespace norvale {

void MainWindow::followPasses()
{
    connect(m_panel, &CalculatorPanel::passFailedUnexpectedly, this, &MainWindow::showGeneralError);
    connect(m_panel, &CalculatorPanel::passSucceeded, this,
            [this](double amount, calc::Frequency frequency, int count, double rate) {
                m_lastPass = schedule::LoanInputs{amount, frequency, count, rate};
                if (m_scheduleWindow)
                    m_scheduleWindow->setLoan(*m_lastPass);
            });
}

void MainWindow::showSchedule()
{
    if (!m_scheduleWindow) {
        m_scheduleWindow = new schedulewindow::ScheduleWindow(m_locale, this);
        addWhatIfPanel(m_scheduleWindow);
        if (m_lastPass)
            m_scheduleWindow->setLoan(*m_lastPass);
    }
    m_scheduleWindow->showOver(this);
}

// The what-if inputs sit in the schedule window and work on its loan; a
// solved value the user takes goes into the calculator panel as if typed
// there, so the main window, its last values and the schedule agree.
void MainWindow::addWhatIfPanel(schedulewindow::ScheduleWindow *window)
{
    auto *whatIf = new whatif::WhatIfPanel(nullptr, m_locale);
    window->setWhatIfPanel(whatIf);
    connect(window, &schedulewindow::ScheduleWindow::loanChanged, whatIf,
            &whatif::WhatIfPanel::setLoan);
    connect(whatIf, &whatif::WhatIfPanel::extrasChanged, window,
            &schedulewindow::ScheduleWindow::setExtras);
    connect(whatIf, &whatif::WhatIfPanel::firstPaymentDateChanged, window,
            &schedulewindow::ScheduleWindow::setFirstPaymentDate);
    connect(whatIf, &whatif::WhatIfPanel::structureChanged, window,
            &schedulewindow::ScheduleWindow::setStructure);
    connect(window, &schedulewindow::ScheduleWindow::scheduleChanged, whatIf, [window, whatIf] {
        const auto shown = window->schedule();
        whatIf->setScheduleEnd(shown && shown->isValid() ? shown->summary().paymentsMade : 0);
    });
    connect(whatIf, &whatif::WhatIfPanel::useValueRequested, this,
            [this](calc::LoanField field, const QString &valueText) {
                m_panel->applyValue(field, valueText);
            });
}

} // namespace norvale
