/*
 * Turns a Gregorian date into a day number by counting the days since the start of year 1 and
 * subtracting the fixed offset to 30 December 1899.
 */
#include "update/page/DateEncode.h"

namespace norvale::update {

namespace {

// Day number of 1 January of year 1, counted back from 30 December 1899.
constexpr qint32 daysFromYearOneTo18991230 = 693594;

constexpr int daysInMonth[2][12] = {
    {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
    {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
};

} // namespace

bool isLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

std::optional<qint32> encodeDate(int year, int month, int day)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12)
        return std::nullopt;
    // Row 1 holds the leap-year February of 29 days.
    const int(&months)[12] = daysInMonth[isLeapYear(year) ? 1 : 0];
    if (day < 1 || day > months[month - 1])
        return std::nullopt;

    int dayOfYear = day;
    for (int m = 0; m < month - 1; ++m)
        dayOfYear += months[m];
    const qint32 before = year - 1;
    // For 1 January 1900: 1899*365 + 474 - 18 + 4 = 693595, plus day 1, minus 693594 gives 2.
    const qint32 daysBeforeYear = before * 365 + before / 4 - before / 100 + before / 400;
    return daysBeforeYear + dayOfYear - daysFromYearOneTo18991230;
}

} // namespace norvale::update
