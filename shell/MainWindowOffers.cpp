// The main window's link to the Compare Offers window: built on first use,
// its first offer follows the calculator panel's loan model.
#include "shell/MainWindow.h"

#include "windows/offers/CompareOffersWindow.h"
#include "windows/panel/CalculatorPanel.h"

namespace norvale {

void MainWindow::showCompareOffers()
{
    if (!m_offersWindow) {
        m_offersWindow = new offerswindow::CompareOffersWindow(m_locale, this);
        m_offersWindow->setLoanModel(m_panel->loanModel());
        followScenarioInOffers(m_offersWindow);
    }
    m_offersWindow->showOver(this);
}

} // namespace norvale
