// The "Solve for" group's answer: one of the solvers run on the window's
// current loan and the payment the user can afford, put in words, with the
// value to write into the main window's field when there is one.
#pragma once

#include "loan/core/LoanField.h"
#include "loan/core/NumberLocale.h"
#include "loan/schedule/Loan.h"
#include "loan/schedule/Money.h"

#include <QString>

namespace norvale::whatif {

struct SolveAnswer {
    // Whether there is a value to use.
    bool solved = false;
    calc::LoanField field = calc::LoanField::Count;
    // The answer, or why there is none, in words.
    QString text;
    // The value as the field takes it, in plain form ("." for decimals, no
    // grouping): the count as a whole number ("361"), the rate with three
    // decimals ("8.750"), the amount in cents ("99999.95").
    QString valueText;
    // The same value as a number, for the main window's field.
    double value = 0;
};

// Solves loan for unknown at payment. The unknown's own current value plays
// no part, so a bad one does not stand in the way. Never throws.
SolveAnswer solveFor(calc::LoanField unknown, const schedule::LoanInputs &loan,
                     schedule::Cents payment, const calc::NumberLocale &locale);

} // namespace norvale::whatif
