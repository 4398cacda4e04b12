/*
 * Derives the pass's figures. calcPayment gives the double payment, both totals multiply that
 * payment by the count in long double, and the interest then subtracts the amount.
 */
#include "loan/core/PassFigures.h"

#include "loan/core/LoanMath.h"

namespace norvale::calc {

PassFigures passFigures(const LoanInputs &inputs)
{
    PassFigures figures;
    figures.payment = calcPayment(inputs.count, inputs.frequency, inputs.amount, inputs.rate);
    figures.totalPaid = static_cast<long double>(figures.payment) * inputs.count;
    figures.totalInterest = static_cast<long double>(inputs.count) * figures.payment - inputs.amount;
    return figures;
}

} // namespace norvale::calc
