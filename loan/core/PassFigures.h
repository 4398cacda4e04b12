// The main window's calculation pass as arithmetic: from the four inputs to
// the figures it shows. The panel and `norvale-loan payment` both take
// their figures from here, so they cannot drift apart.
#pragma once

#include "loan/core/LoanInputs.h"

namespace norvale::calc {

struct PassFigures {
    // Rounded to double once, as the payment field holds it.
    double payment = 0;
    // From the payment as computed, not as shown in cents.
    long double totalPaid = 0;
    long double totalInterest = 0;
};

// Throws MathError when the arithmetic has no finite answer for the inputs
// (the panel recovers from it; the command line reports it).
PassFigures passFigures(const LoanInputs &inputs);

} // namespace norvale::calc
