// The payment frequencies and everything each one brings, in one table: the
// text the list offers and the settings file keeps, the two divisors, the
// calendar step of the payment dates, and whether the list offers it.
// Adding one: its enumerator and its row in the same place (lastFrequency
// when it comes last), and its rows in the tests of the table and of the
// payment dates; the compiler checks the rest.
#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

namespace norvale::calc {

// In list order. The value of each is its row in frequencyTable.
enum class Frequency {
    Constant,
    Daily365,
    Daily360,
    Weekly,
    Biweekly,
    Bimonthly,
    Monthly,
    Quarterly,
    Biannually,
    Annually,
};
// The last enumerator above; the table must reach it.
inline constexpr Frequency lastFrequency = Frequency::Annually;

// How the payment dates step on from the first one.
enum class CalendarStep {
    None,        // no calendar, so no dates
    Days,        // stepSize days
    Months,      // stepSize calendar months, keeping the first date's day
    TwiceAMonth, // two fixed days of every month, half a month apart
};

struct FrequencyTraits {
    Frequency frequency;
    // As the list shows it and the settings file stores it.
    QStringView text;
    // Payments per year that divide the annual rate; 0 for none, when the
    // annual rate is itself the rate per period.
    int periodicRateDivisor;
    // Payments per year that turn the number of payments into years.
    int termLabelDivisor;
    CalendarStep step;
    int stepSize;
    bool listed;
    // Why there are no payment dates, untranslated (the "PaymentDates"
    // context); null when there are dates.
    const char *noDatesReason;
};

inline constexpr std::array frequencyTable{
    // clang-format off
    FrequencyTraits{Frequency::Constant, u"Constant", 0, 24, CalendarStep::None, 0, false,
        QT_TRANSLATE_NOOP("PaymentDates", "The Constant frequency has no period in the calendar, "
                                          "so the payments have no dates.")},
    FrequencyTraits{Frequency::Daily365, u"Daily 365", 365, 365, CalendarStep::Days, 1, true, nullptr},
    FrequencyTraits{Frequency::Daily360, u"Daily 360", 360, 360, CalendarStep::None, 0, true,
        QT_TRANSLATE_NOOP("PaymentDates", "Daily 360 counts a year of 360 days, which no calendar "
                                          "has, so the payments have no dates.")},
    FrequencyTraits{Frequency::Weekly, u"Weekly 52", 52, 52, CalendarStep::Days, 7, true, nullptr},
    FrequencyTraits{Frequency::Biweekly, u"Biweekly 26", 26, 26, CalendarStep::Days, 14, true, nullptr},
    FrequencyTraits{Frequency::Bimonthly, u"Bimonthly 24", 24, 24, CalendarStep::TwiceAMonth, 0, true, nullptr},
    FrequencyTraits{Frequency::Monthly, u"Monthly 12", 12, 12, CalendarStep::Months, 1, true, nullptr},
    FrequencyTraits{Frequency::Quarterly, u"Quarterly 4", 4, 4, CalendarStep::Months, 3, true, nullptr},
    FrequencyTraits{Frequency::Biannually, u"Biannually 2", 2, 2, CalendarStep::Months, 6, true, nullptr},
    FrequencyTraits{Frequency::Annually, u"Annually 1", 1, 1, CalendarStep::Months, 12, true, nullptr},
    // clang-format on
};

// The position of a frequency in the table, which is also the number the
// arithmetic has always known it by.
constexpr int frequencyIndex(Frequency frequency)
{
    return static_cast<int>(frequency);
}

namespace detail {
constexpr bool tableFollowsTheEnum()
{
    for (std::size_t row = 0; row < frequencyTable.size(); ++row) {
        if (frequencyIndex(frequencyTable[row].frequency) != static_cast<int>(row))
            return false;
    }
    return true;
}
constexpr bool everyRowIsWhole()
{
    for (const FrequencyTraits &row : frequencyTable) {
        const bool hasDates = row.step != CalendarStep::None;
        if (row.text.isEmpty() || row.termLabelDivisor <= 0 || row.periodicRateDivisor < 0)
            return false;
        // A step of days or months has a size; a frequency without dates
        // says why.
        if ((row.step == CalendarStep::Days || row.step == CalendarStep::Months) &&
            row.stepSize <= 0)
            return false;
        if (hasDates == (row.noDatesReason != nullptr))
            return false;
    }
    return true;
}
} // namespace detail

static_assert(frequencyTable.size() == static_cast<std::size_t>(frequencyIndex(lastFrequency)) + 1,
              "one row for every frequency");
static_assert(detail::tableFollowsTheEnum(), "the rows in the order of the enum");
static_assert(detail::everyRowIsWhole(), "texts, divisors, steps and reasons filled in");

constexpr const FrequencyTraits &traitsOf(Frequency frequency)
{
    return frequencyTable[static_cast<std::size_t>(frequencyIndex(frequency))];
}

// The frequency at a table position; empty outside the table.
std::optional<Frequency> frequencyAt(int index);

// The frequency of a text, compared whole, exactly and case-sensitively.
std::optional<Frequency> frequencyFromText(QStringView text);

// The text of a frequency, as stored ("Monthly 12"): data, never translated.
QString frequencyText(Frequency frequency);

// The text of a frequency in the user's language, as the list shows it.
QString frequencyShownText(Frequency frequency);

// The frequency of a text as a user may give it: the stored English text or
// its translation in the user's language.
std::optional<Frequency> frequencyFromShownText(QStringView text);

// The stored text for a text a user gave (translated or English); any other
// text comes back as it is.
QString frequencyStoredText(const QString &shown);

// The texts of the listed frequencies, in list order.
QStringList frequencyListTexts();

constexpr int termLabelDivisor(Frequency frequency)
{
    return traitsOf(frequency).termLabelDivisor;
}

// The inputs the reset and the math-error recovery put back.
namespace defaults {
inline constexpr double loan = 100000;
inline constexpr double interest = 8.75;
inline constexpr double term = 360;
inline constexpr Frequency frequency = Frequency::Monthly;
inline constexpr QStringView frequencyText = traitsOf(frequency).text;
// The payment of the inputs above in cents, as a settings file without a
// payment of its own starts with.
inline constexpr double payment = 786.7;
} // namespace defaults

} // namespace norvale::calc

Q_DECLARE_METATYPE(norvale::calc::Frequency)
