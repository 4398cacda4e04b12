// Calendar dates as day numbers counted from 30 December 1899 (day 0).
#pragma once

#include <QtGlobal>

#include <optional>

namespace norvale::update {

bool isLeapYear(int year);

// The day number of a date of the Gregorian calendar, years 1..9999; none
// when the month or the day does not exist.
std::optional<qint32> encodeDate(int year, int month, int day);

} // namespace norvale::update
