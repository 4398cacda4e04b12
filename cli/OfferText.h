// An offer as the compare command takes it: "amount=200000,rate=6.5,
// count=360,frequency=monthly,points=1,fees-paid=1500,fees-financed=0,
// extra=0,name=Bank A", keys in any order, amount, rate and count needed.
// Outside input: any text gives an offer or one line saying what is wrong,
// with the status of a value that cannot be read (2) or is refused (1).
#pragma once

#include "loan/offers/Offer.h"
#include "cli/LoanOptions.h"

#include <QStringView>

namespace norvale::cli {

Read<offers::Offer> readOfferText(QStringView text);

} // namespace norvale::cli
