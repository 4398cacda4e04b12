// The main window's arithmetic as the schedule uses it. Every call into the
// calculator core is in CoreArithmetic.cpp, so a change of its names or
// signatures touches that one file.
#pragma once

#include <optional>

namespace norvale::schedule::core {

// The main window's payment for these inputs as it computes it (a double),
// or empty when its arithmetic fails (a math error in the main window).
std::optional<double> mainWindowPayment(int count, int frequency, double amount, double rate);

// Periods a year that divide the annual rate; 0 when the annual rate is the
// rate per period ("Constant", and any index outside the table).
int rateDivisor(int frequency);

// Periods a year that turn a number of payments into years.
int paymentsPerYear(int frequency);

// Whether frequency is an index of the frequency table.
bool isFrequency(int frequency);

} // namespace norvale::schedule::core
