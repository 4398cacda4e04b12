// One loan offer as the comparison takes it: a name, the loan, its points
// and fees, and an extra amount paid with every payment. As the current
// loan of a refinance, the amount is the balance today and the count the
// payments left; its fees are not counted.
#pragma once

#include "loan/apr/LoanApr.h"
#include "loan/schedule/Loan.h"

#include <QString>

namespace norvale::offers {

struct Offer {
    QString name;
    schedule::Loan loan{100'000'00, calc::Frequency::Monthly, 360, 8'750'000};
    apr::LoanFees fees;
    schedule::Cents extraPerPayment = 0;
    // How the offer's lender counts; its start date dates the APR's first period.
    schedule::LenderConventions conventions;

    bool operator==(const Offer &) const = default;
};

// Points and fees paid at closing: what the borrower pays before the first
// payment.
schedule::Cents closingCostsOf(const Offer &offer);

// The offers the comparison shows at most and at least.
inline constexpr int minOffers = 2;
inline constexpr int maxOffers = 4;

} // namespace norvale::offers
