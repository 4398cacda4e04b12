// Every change a user makes to the scenario is one command on the undo
// stack, named after what it changed ("Undo Extra per Payment"). A window
// hands over the whole new part; the name comes from comparing it with the
// part as it was. Edits of the same thing follow each other into one
// command until the focus leaves the field, so typing makes one undo step
// per field, not per key.
#pragma once

#include "loan/scenario/ScenarioModel.h"

#include <QObject>

class QUndoStack;

namespace norvale::scenario {

class ScenarioEdits : public QObject {
    Q_OBJECT
public:
    ScenarioEdits(ScenarioModel *model, QUndoStack *stack, QObject *parent = nullptr);

    // Each does nothing when the part is already this value.
    void editLoan(const schedule::Loan &loan);
    void editFirstDate(QDate date);
    void editExtras(const schedule::ExtraPayments &extras);
    void editStructure(const schedule::LoanStructure &structure);
    void editConventions(const schedule::LenderConventions &conventions);
    void editOffers(const QList<offers::Offer> &offers, bool currentLoan);

    // The next edit starts a command of its own (the focus moved on).
    void endStep() { ++m_step; }

private:
    ScenarioModel *m_model;
    QUndoStack *m_stack;
    // Edits within one step may join one command.
    quint64 m_step = 0;
};

// The names of the edits, in the user's language (also for the tests).
QString loanEditName(const schedule::Loan &before, const schedule::Loan &after);
QString extrasEditName(const schedule::ExtraPayments &before, const schedule::ExtraPayments &after);
QString structureEditName(const schedule::LoanStructure &before,
                          const schedule::LoanStructure &after);

} // namespace norvale::scenario
