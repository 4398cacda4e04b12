// The main window's arithmetic as the schedule uses it. Every call into the
// calculator core's arithmetic is in CoreArithmetic.cpp, so a change of its
// names or signatures touches that one file; the frequency type and its
// table come from loan/core/Frequency.h.
#pragma once

#include "loan/core/Frequency.h"

#include <optional>

namespace norvale::schedule::core {

// The main window's payment for these inputs as it computes it (a double),
// or empty when its arithmetic fails (a math error in the main window).
std::optional<double> mainWindowPayment(int count, calc::Frequency frequency, double amount,
                                        double rate);

// Periods a year that divide the annual rate; 0 when the annual rate is the
// rate per period ("Constant").
int rateDivisor(calc::Frequency frequency);

} // namespace norvale::schedule::core
