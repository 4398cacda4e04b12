// An offer as the compare command takes it: "amount=200000,rate=6.5,
// count=360,frequency=monthly,points=1,fees-paid=1500,fees-financed=0,
// extra=0,name=Bank A", keys in any order, amount, rate and count needed.
// Outside input: any text gives an offer or one line saying what is wrong.
#pragma once

#include "calculator/offers/Offer.h"
#include "calculator/schedule/Result.h"

#include <QStringView>

namespace norvale::cli {

schedule::Result<offers::Offer> readOfferText(QStringView text);

} // namespace norvale::cli
