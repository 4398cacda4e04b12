// The words for a loan structure around the schedule: what was asked for
// (rate changes, interest-only payments, balloon, recast, accelerated
// biweekly) and what came of it (the balloon, the payment at the end, the
// comparison with monthly payments), as label/value pairs.
#pragma once

#include "loan/core/NumberLocale.h"
#include "loan/schedule/Schedule.h"
#include "windows/schedule/ScheduleSummaryText.h"

#include <QList>

namespace norvale::schedulewindow {

// The structure's inputs; empty for a plain loan.
QList<SummaryItem> structureInputItems(const schedule::Schedule &schedule,
                                       const calc::NumberLocale &locale);

// Its outcome: the balloon, the regular payment at the end when it
// changed, and for accelerated biweekly payments the monthly loan's
// payments, payoff and the interest saved against it (monthly may be null).
QList<SummaryItem> structureItems(const schedule::Schedule &schedule,
                                  const schedule::Schedule *monthly,
                                  const calc::NumberLocale &locale);

// "7.250%" with the locale's decimal separator.
QString percentText(qint64 rateMillionths, const calc::NumberLocale &locale);

} // namespace norvale::schedulewindow
