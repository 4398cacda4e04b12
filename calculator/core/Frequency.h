// The payment frequencies: the texts the frequency list offers, the index the
// arithmetic works with, and the two divisors each one brings.
#pragma once

#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

namespace norvale::calc {

struct Frequency {
    QStringView text;
    int index;
    // Payments per year that divide the annual rate; 0 for none, when the
    // annual rate is itself the rate per period.
    int periodicRateDivisor;
    // Payments per year that turn the number of payments into years.
    int termLabelDivisor;
    bool listed;
};

// Indexed by frequency index. "Constant" is accepted as a text but is not
// offered in the list; its term label counts 24 payments a year.
inline constexpr std::array<Frequency, 10> frequencyTable{{
    {u"Constant", 0, 0, 24, false},
    {u"Daily 365", 1, 365, 365, true},
    {u"Daily 360", 2, 360, 360, true},
    {u"Weekly 52", 3, 52, 52, true},
    {u"Biweekly 26", 4, 26, 26, true},
    {u"Bimonthly 24", 5, 24, 24, true},
    {u"Monthly 12", 6, 12, 12, true},
    {u"Quarterly 4", 7, 4, 4, true},
    {u"Biannually 2", 8, 2, 2, true},
    {u"Annually 1", 9, 1, 1, true},
}};

// The index of a text, compared whole, exactly and case-sensitively.
std::optional<int> frequencyIndexOf(QStringView text);

// The nine texts of the frequency list, in list order.
QStringList frequencyListTexts();

// The term-label divisor of a frequency index (0..9).
int termLabelDivisor(int frequencyIndex);

// The inputs the reset and the math-error recovery put back.
namespace defaults {
inline constexpr double loan = 100000;
inline constexpr double interest = 8.75;
inline constexpr double term = 360;
inline constexpr QStringView frequencyText = u"Monthly 12";
inline constexpr int frequencyIndex = 6;
// The payment of the inputs above in cents, as a settings file without a
// payment of its own starts with.
inline constexpr double payment = 786.7;
} // namespace defaults

} // namespace norvale::calc
