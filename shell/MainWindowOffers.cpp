// The main window's link to the Compare Offers window: on first use it
// makes the loan model, publishes the last successful pass and every later
// one into it, and builds the window on it.
#include "shell/MainWindow.h"

#include "calculator/core/LoanModel.h"
#include "calculator/offerswindow/CompareOffersWindow.h"
#include "calculator/panel/CalculatorPanel.h"

namespace norvale {

void MainWindow::showCompareOffers()
{
    if (!m_loanModel) {
        m_loanModel = new calc::LoanModel(this);
        if (m_lastPass)
            m_loanModel->publish(*m_lastPass);
        connect(m_panel, &CalculatorPanel::passSucceeded, m_loanModel,
                [model = m_loanModel](double amount, calc::Frequency frequency, int count,
                                      double rate) {
                    model->publish(calc::LoanInputs{amount, frequency, count, rate});
                });
    }
    if (!m_offersWindow) {
        m_offersWindow = new offerswindow::CompareOffersWindow(m_locale, this);
        m_offersWindow->setLoanModel(m_loanModel);
    }
    m_offersWindow->showOver(this);
}

} // namespace norvale
