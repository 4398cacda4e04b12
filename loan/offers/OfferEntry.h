// An offer as the user types it: the text of each field, read into an
// Offer, with every field that cannot be read named and said in words. A
// field that is not read gives the offer no figures at all: no figure is
// computed from a value the user did not type.
#pragma once

#include "loan/core/NumberLocale.h"
#include "loan/offers/Offer.h"

#include <QList>
#include <QString>

namespace norvale::offers {

enum class OfferField { Amount, Rate, Count, Points, FeesPaid, FeesFinanced, Extra, StartDate };

struct OfferTexts {
    QString name;
    QString amount;
    QString rate;
    QString count;
    calc::Frequency frequency = calc::Frequency::Monthly;
    QString points;
    QString feesPaid;
    QString feesFinanced;
    QString extra;
    // The lender's start date, in the locale's short form or YYYY-MM-DD;
    // empty is none. The day count goes with it.
    QString startDate;
    schedule::DayCount dayCount = schedule::DayCount::PerPeriod;
};

struct OfferEntryProblem {
    OfferField field;
    QString message;
};

struct OfferEntry {
    Offer offer;
    // Empty when every field was read.
    QList<OfferEntryProblem> problems;

    bool ok() const { return problems.isEmpty(); }
};

// The largest amount, fee or extra the comparison takes, in cents.
inline constexpr schedule::Cents maxOfferCents = 1'000'000'000'000'00;
// The largest rate and points, in millionths of a percent (100 %).
inline constexpr qint64 maxOfferPercentMillionths = 100'000'000;

// The current loan of a refinance has no fees: its fee fields are not read.
OfferEntry readOfferEntry(const OfferTexts &texts, const calc::NumberLocale &locale,
                          bool currentLoan = false);
// The texts a user would type for the offer, in the locale's form.
OfferTexts offerTexts(const Offer &offer, const calc::NumberLocale &locale);

} // namespace norvale::offers
