// The inputs of a loan as the main window holds them after a calculation
// pass: the amount, the frequency, the number of payments and the annual
// rate in percent. Windows that work on "the main window's loan" take this.
#pragma once

#include "loan/core/Frequency.h"

namespace norvale::calc {

struct LoanInputs {
    double amount = 0;
    Frequency frequency = defaults::frequency;
    int count = 0;
    double rate = 0;

    bool operator==(const LoanInputs &) const = default;
};

} // namespace norvale::calc
