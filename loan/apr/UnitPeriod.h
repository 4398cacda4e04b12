// The unit-period of an APR: the interval the periodic rate is counted in,
// how many make a year, and where a dated flow falls in whole unit-periods
// and an odd fraction, counted back from the flow's date to the loan's.
#pragma once

#include "loan/core/Frequency.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

namespace norvale::apr {

// A flow's place: whole unit-periods and the odd fraction of one.
struct PeriodPosition {
    qint64 periods = 0;
    long double fraction = 0;

    bool operator==(const PeriodPosition &) const = default;
};

class UnitPeriod {
public:
    enum class Kind {
        Undated,    // no calendar: positions are payment numbers
        Days,       // size days; fraction days / size
        Weeks,      // size weeks; fraction days / (7 × size)
        Semimonths, // half months; fraction days / 15
        Months,     // size calendar months; fraction (months + days / 30) / size
        Years,      // calendar years; fraction days / 365
    };

    // A period of size days, weeks or months (months of 12 are a year).
    static std::optional<UnitPeriod> of(Kind kind, int size = 1);
    // The unit-period of a payment frequency; frequencies without a calendar
    // (Constant, Daily 360) give an undated unit with their payments a year.
    static UnitPeriod forFrequency(calc::Frequency frequency);
    // "weeks:N", "months:N" (1 to 12) or "days:N" (1 to 36500); empty for
    // any other text. Frequency words are read by the caller.
    static std::optional<UnitPeriod> fromText(QStringView text);

    Kind kind() const { return m_kind; }
    int size() const { return m_size; }
    bool hasCalendar() const { return m_kind != Kind::Undated; }
    // Unit-periods in a year: 365 / days, 52 / weeks, 24, 12 / months, 1.
    long double perYear() const { return m_perYear; }

    // Where a flow on date falls after start (date >= start, both valid).
    PeriodPosition positionOf(QDate start, QDate date) const;

private:
    UnitPeriod(Kind kind, int size, long double perYear)
        : m_kind(kind), m_size(size), m_perYear(perYear)
    {
    }

    Kind m_kind = Kind::Undated;
    int m_size = 1;
    long double m_perYear = 12;
};

} // namespace norvale::apr
