// The three inputs of a loan that can be solved for from a payment, named
// the same way by the window that solves and the panel that takes the value.
#pragma once

namespace norvale::calc {

enum class LoanField {
    // The amount borrowed.
    Amount,
    // The number of payments.
    Count,
    // The annual interest rate.
    Rate,
};

} // namespace norvale::calc
