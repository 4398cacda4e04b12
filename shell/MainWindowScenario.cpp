// The windows as views of the one scenario: each shows the model's parts
// and hands every edit to the undo stack as a command; the model's change
// reaches every window. A window is told a part only when what it shows
// differs, so an edit that comes back to the window that made it changes
// nothing there.
#include "shell/MainWindow.h"

#include "loan/schedule/Loan.h"
#include "shell/scenario/RecentFiles.h"
#include "shell/scenario/ScenarioDocument.h"
#include "windows/offers/CompareOffersWindow.h"
#include "windows/panel/CalculatorPanel.h"
#include "windows/schedule/ScheduleWindow.h"
#include "windows/whatif/LenderConventionsPanel.h"
#include "windows/whatif/LoanStructurePanel.h"
#include "windows/whatif/WhatIfPanel.h"

#include <QApplication>

namespace norvale {

namespace {

calc::LoanInputs inputsOf(const schedule::Loan &loan)
{
    return {static_cast<double>(loan.amount) / 100, loan.frequency, static_cast<int>(loan.count),
            schedule::rateFromMillionths(loan.rateMillionths)};
}

// The main window's loan as the scenario holds it; none for a loan no
// schedule can show (the scenario then keeps its last loan).
std::optional<schedule::Loan> panelLoan(const CalculatorPanel *panel)
{
    const std::optional<calc::LoanInputs> &inputs = panel->loanModel()->inputs();
    if (!inputs)
        return std::nullopt;
    const auto loan = schedule::loanFromInputs(*inputs);
    return loan ? std::optional(*loan) : std::nullopt;
}

} // namespace

void MainWindow::createScenario()
{
    m_document = new scenario::ScenarioDocument(this);
    m_recentFiles = std::make_unique<scenario::RecentFiles>(scenario::RecentFiles::standardFile());
    setAcceptDrops(true);
}

void MainWindow::followScenario()
{
    scenario::ScenarioModel *model = m_document->model();
    // The loan the settings file gave is where the scenario starts; it is
    // not an edit.
    if (const std::optional<schedule::Loan> loan = panelLoan(m_panel))
        model->setLoan(*loan);
    m_document->undoStack()->clear();

    connect(m_panel->loanModel(), &calc::LoanModel::changed, this, [this] {
        if (const std::optional<schedule::Loan> loan = panelLoan(m_panel))
            m_document->edits()->editLoan(*loan);
    });
    connect(model, &scenario::ScenarioModel::loanChanged, this, &MainWindow::showScenarioLoan);
    connect(model, &scenario::ScenarioModel::replaced, this, [this] {
        showScenarioLoan();
        showScenarioExtras();
        showScenarioOffers();
    });
    for (auto part : {&scenario::ScenarioModel::extrasChanged,
                      &scenario::ScenarioModel::firstDateChanged,
                      &scenario::ScenarioModel::structureChanged,
                      &scenario::ScenarioModel::conventionsChanged})
        connect(model, part, this, &MainWindow::showScenarioExtras);
    connect(model, &scenario::ScenarioModel::offersChanged, this, &MainWindow::showScenarioOffers);
    // Typing in one field is one step; moving on starts the next.
    connect(qApp, &QApplication::focusChanged, m_document->edits(),
            &scenario::ScenarioEdits::endStep);
    connect(m_document, &scenario::ScenarioDocument::stateChanged, this,
            &MainWindow::showScenarioTitle);
    connect(m_document->undoStack(), &QUndoStack::indexChanged, this,
            &MainWindow::showScenarioTitle);
    showScenarioTitle();
}

void MainWindow::showScenarioLoan()
{
    const schedule::Loan &loan = m_document->model()->scenario().loan;
    if (panelLoan(m_panel) != loan)
        m_panel->showLoan(inputsOf(loan));
}

void MainWindow::showScenarioExtras()
{
    if (!m_whatIf)
        return;
    const scenario::Scenario &shown = m_document->model()->scenario();
    if (m_whatIf->extras() != shown.extras)
        m_whatIf->setExtras(shown.extras);
    if (m_whatIf->firstPaymentDate() != shown.firstDate)
        m_whatIf->setFirstPaymentDate(shown.firstDate);
    if (m_whatIf->structurePanel()->structure() != shown.structure)
        m_whatIf->structurePanel()->setStructure(shown.structure);
    if (m_whatIf->conventionsPanel()->conventions() != shown.conventions)
        m_whatIf->conventionsPanel()->setConventions(shown.conventions);
}

void MainWindow::showScenarioOffers()
{
    if (!m_offersWindow)
        return;
    const scenario::Scenario &shown = m_document->model()->scenario();
    // A scenario without offers leaves the window's own columns as they are.
    if (shown.offers.isEmpty())
        return;
    if (m_offersWindow->confirmedOffers() != shown.offers ||
        m_offersWindow->confirmedCurrentLoan() != shown.currentLoan)
        m_offersWindow->setOffers(shown.offers, shown.currentLoan);
}

void MainWindow::followScenarioInWhatIf(whatif::WhatIfPanel *whatIf)
{
    m_whatIf = whatIf;
    // The window opens on the scenario's parts, then hands on its edits.
    showScenarioExtras();
    scenario::ScenarioEdits *edits = m_document->edits();
    connect(whatIf, &whatif::WhatIfPanel::extrasChanged, edits,
            &scenario::ScenarioEdits::editExtras);
    connect(whatIf, &whatif::WhatIfPanel::firstPaymentDateChanged, edits,
            &scenario::ScenarioEdits::editFirstDate);
    connect(whatIf, &whatif::WhatIfPanel::structureChanged, edits,
            &scenario::ScenarioEdits::editStructure);
    connect(whatIf, &whatif::WhatIfPanel::conventionsChanged, edits,
            &scenario::ScenarioEdits::editConventions);
}

void MainWindow::followScenarioInOffers(offerswindow::CompareOffersWindow *window)
{
    showScenarioOffers();
    connect(window, &offerswindow::CompareOffersWindow::offersConfirmed, m_document->edits(),
            &scenario::ScenarioEdits::editOffers);
    window->addAction(m_undoAction);
    window->addAction(m_redoAction);
}

} // namespace norvale
