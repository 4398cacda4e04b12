/*
 * Turns each whole-part edit a window hands over into a PartEdit command on the undo stack. Each
 * edit method reads the part's current value from the model and returns when the new value equals
 * it. Otherwise it names the command by comparing the two values and pushes it; push runs redo(),
 * so the model changes only through the command's setter. The stack then tries to merge the new
 * command into the one on top, and only commands of the same part, step and name join, keeping the
 * first before value and the latest after value.
 */
#include "shell/scenario/ScenarioEdits.h"

#include <QCoreApplication>
#include <QUndoCommand>
#include <QUndoStack>

#include <functional>

namespace norvale::scenario {

namespace {

// The texts under one context, which lupdate sees as the code uses it.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(ScenarioEdits)
};

// One part of the scenario set from a value to another. Merges with the
// next edit of the same part and name within the same step.
template <typename T> class PartEdit : public QUndoCommand {
public:
    using Setter = std::function<void(const T &)>;

    PartEdit(int part, quint64 step, const QString &name, T before, T after, Setter set)
        : QUndoCommand(name), m_part(part), m_step(step), m_before(std::move(before)),
          m_after(std::move(after)), m_set(std::move(set))
    {
    }

    // The part number is the merge id, and the stack asks to merge only commands with equal ids.
    // Each part always uses one value type, so the cast in mergeWith only ever meets a PartEdit of
    // the same T.
    int id() const override { return m_part; }
    void redo() override { m_set(m_after); }
    void undo() override { m_set(m_before); }

    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = static_cast<const PartEdit *>(other);
        // A new step (the focus moved) or another name keeps commands apart, such as the interest
        // rate typed after the loan amount within the same step.
        if (next->m_step != m_step || next->text() != text())
            return false;
        // The top command keeps its own before value and takes the newer after value: typing 5,
        // 50, 500 over 0 leaves one command from 0 to 500.
        m_after = next->m_after;
        // Typed back to where it started: nothing is left to undo.
        if (m_after == m_before)
            setObsolete(true);
        // After setObsolete the stack deletes the merged command, so going 1000, 10000, then back
        // to 1000 in one step leaves no undo entry.
        return true;
    }

private:
    int m_part;
    quint64 m_step;
    T m_before;
    T m_after;
    // Holds only the model pointer captured by the edit methods; undo and redo call it long after
    // the push, so the model must outlive the stack's commands.
    Setter m_set;
};

enum Part { LoanPart = 1, DatePart, ExtrasPart, StructurePart, OffersPart, ConventionsPart };

// Carries the offers and the current-loan flag as one value, so both change in one command; the
// defaulted == gives the no-op check and mergeWith their comparison.
struct OffersValue {
    QList<offers::Offer> offers;
    bool currentLoan = false;
    bool operator==(const OffersValue &) const = default;
};

} // namespace

// Names the one field that changed among amount, rate, count and frequency. When none or several
// of them differ the name is generic, so changing amount and count together gives "Loan".
QString loanEditName(const schedule::Loan &before, const schedule::Loan &after)
{
    const int changed = (before.amount != after.amount) + (before.rateMillionths != after.rateMillionths) +
                        (before.count != after.count) + (before.frequency != after.frequency);
    if (changed != 1)
        return Words::tr("Loan");
    if (before.amount != after.amount)
        return Words::tr("Loan Amount");
    if (before.rateMillionths != after.rateMillionths)
        return Words::tr("Interest Rate");
    if (before.count != after.count)
        return Words::tr("Number of Payments");
    return Words::tr("Payment Frequency");
}

// Follows the same rule over the three kinds of extras: summing the flags counts the changed
// kinds, and only exactly one gives a specific name.
QString extrasEditName(const schedule::ExtraPayments &before, const schedule::ExtraPayments &after)
{
    const bool perPayment = before.perPayment != after.perPayment;
    const bool oneOffs = before.oneOffs != after.oneOffs;
    const bool recurring = before.recurring != after.recurring;
    if (perPayment + oneOffs + recurring != 1)
        return Words::tr("Extra Payments");
    if (perPayment)
        return Words::tr("Extra per Payment");
    return oneOffs ? Words::tr("One-off Extras") : Words::tr("Recurring Extra");
}

// Unlike the other names, the first changed field in this order wins: rate changes and a balloon
// edited together give "Rate Changes". When no checked field differs, the name falls through to
// the last one.
QString structureEditName(const schedule::LoanStructure &before,
                          const schedule::LoanStructure &after)
{
    if (before.rateChanges != after.rateChanges)
        return Words::tr("Rate Changes");
    if (before.interestOnly != after.interestOnly)
        return Words::tr("Interest-only Payments");
    if (before.balloonOver != after.balloonOver || before.balloonPayment != after.balloonPayment)
        return Words::tr("Balloon");
    if (before.extraEffect != after.extraEffect)
        return Words::tr("What Extras Do");
    return Words::tr("Accelerated Biweekly");
}

ScenarioEdits::ScenarioEdits(ScenarioModel *model, QUndoStack *stack, QObject *parent)
    : QObject(parent), m_model(model), m_stack(stack)
{
}

// The before value is taken from the model at push time, and the current step goes with it so that
// a later edit of the loan in the same step can join this command.
void ScenarioEdits::editLoan(const schedule::Loan &loan)
{
    const schedule::Loan before = m_model->scenario().loan;
    if (loan == before)
        return;
    m_stack->push(new PartEdit<schedule::Loan>(
        LoanPart, m_step, loanEditName(before, loan), before, loan,
        [model = m_model](const schedule::Loan &value) { model->setLoan(value); }));
}

void ScenarioEdits::editFirstDate(QDate date)
{
    const QDate before = m_model->scenario().firstDate;
    if (date == before)
        return;
    m_stack->push(new PartEdit<QDate>(DatePart, m_step, Words::tr("First Payment Date"), before, date,
                                      [model = m_model](const QDate &value) {
                                          model->setFirstDate(value);
                                      }));
}

void ScenarioEdits::editExtras(const schedule::ExtraPayments &extras)
{
    const schedule::ExtraPayments before = m_model->scenario().extras;
    if (extras == before)
        return;
    m_stack->push(new PartEdit<schedule::ExtraPayments>(
        ExtrasPart, m_step, extrasEditName(before, extras), before, extras,
        [model = m_model](const schedule::ExtraPayments &value) { model->setExtras(value); }));
}

void ScenarioEdits::editStructure(const schedule::LoanStructure &structure)
{
    const schedule::LoanStructure before = m_model->scenario().structure;
    if (structure == before)
        return;
    m_stack->push(new PartEdit<schedule::LoanStructure>(
        StructurePart, m_step, structureEditName(before, structure), before, structure,
        [model = m_model](const schedule::LoanStructure &value) { model->setStructure(value); }));
}

void ScenarioEdits::editConventions(const schedule::LenderConventions &conventions)
{
    const schedule::LenderConventions before = m_model->scenario().conventions;
    if (conventions == before)
        return;
    m_stack->push(new PartEdit<schedule::LenderConventions>(
        ConventionsPart, m_step, Words::tr("Lender's Conventions"), before, conventions,
        [model = m_model](const schedule::LenderConventions &value) { model->setConventions(value); }));
}

// Only the pair as a whole is compared, so changing the current-loan flag alone is still an edit,
// named "Offers".
void ScenarioEdits::editOffers(const QList<offers::Offer> &offers, bool currentLoan)
{
    const OffersValue before{m_model->scenario().offers, m_model->scenario().currentLoan};
    const OffersValue after{offers, currentLoan};
    if (after == before)
        return;
    m_stack->push(new PartEdit<OffersValue>(OffersPart, m_step, Words::tr("Offers"), before, after,
                                            [model = m_model](const OffersValue &value) {
                                                model->setOffers(value.offers, value.currentLoan);
                                            }));
}

} // namespace norvale::scenario
