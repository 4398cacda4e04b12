// A user's whole piece of work, as one value: the main window's loan and
// everything the other windows add to it. What a scenario file holds, what
// the windows show and what the command line takes as its defaults.
#pragma once

#include "loan/offers/Offer.h"
#include "loan/schedule/ExtraPayments.h"
#include "loan/schedule/LenderConventions.h"
#include "loan/schedule/Loan.h"
#include "loan/schedule/LoanStructure.h"

#include <QDate>
#include <QJsonObject>
#include <QList>

namespace norvale::scenario {

struct Scenario {
    // The main window's four inputs, exact: whole cents and millionths of a
    // percent, as typed.
    schedule::Loan loan{100'000'00, calc::Frequency::Monthly, 360, 8'750'000};
    // Invalid: the schedule has no dates.
    QDate firstDate;
    schedule::ExtraPayments extras;
    schedule::LoanStructure structure;
    // How the lender counts days, compounds and rounds; the start date.
    schedule::LenderConventions conventions;
    // None, or minOffers to maxOffers offers in the order of their columns.
    QList<offers::Offer> offers;
    // The first offer is the loan to refinance.
    bool currentLoan = false;
    // Keys a newer program wrote that this one does not know, kept as read
    // and written back when the scenario is saved again.
    QJsonObject otherKeys;
    // The same for each offer, by position.
    QList<QJsonObject> otherOfferKeys;

    bool operator==(const Scenario &) const = default;
};

} // namespace norvale::scenario
