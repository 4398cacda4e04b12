// The main window's link to the schedule window: it remembers the inputs of
// the last pass that succeeded, builds the window on first use, and hands
// it every later successful pass. A pass that fails hands it nothing.
#include "MainWindow.h"

#include "CalculatorPanel.h"

#include "calculator/schedulewindow/ScheduleWindow.h"

namespace norvale {

void TfrmMain::followPasses()
{
    connect(m_panel, &CalculatorPanel::passSucceeded, this,
            [this](double amount, int frequency, int count, double rate) {
                m_lastPass = schedule::LoanInputs{amount, frequency, count, rate};
                if (m_scheduleWindow)
                    m_scheduleWindow->setLoan(*m_lastPass);
            });
}

void TfrmMain::showSchedule()
{
    if (!m_scheduleWindow) {
        m_scheduleWindow = new schedulewindow::ScheduleWindow(m_locale, this);
        if (m_lastPass)
            m_scheduleWindow->setLoan(*m_lastPass);
    }
    m_scheduleWindow->showOver(this);
}

} // namespace norvale
