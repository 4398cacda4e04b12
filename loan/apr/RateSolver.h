// The rate at which a credit's advances and payments balance: Newton's
// method inside a bracket, falling back to halving the bracket whenever a
// step would leave it, until a step changes the rate by less than 1e-12 of
// itself.
#pragma once

#include "loan/schedule/Result.h"

#include <functional>

namespace norvale::apr {

// The balance at a rate and how fast it changes there.
struct BalanceAt {
    long double value = 0;
    long double slope = 0;
};

// balance(rate): present value of the advances less that of the payments,
// negative at 0 (more is paid than advanced) and rising with the rate.
// guess: where to start (any positive rate). Fails in words when no
// positive rate up to a million per cent per period makes it zero.
schedule::Result<long double> solveRate(const std::function<BalanceAt(long double)> &balance,
                                        long double guess);

} // namespace norvale::apr
