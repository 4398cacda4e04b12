// Cash flows read from a CSV file, one flow a line: "date,advance,payment"
// with the date as YYYY-MM-DD and exactly one of the two amounts (plain
// form, "." decimals, no grouping). A first line starting with "date" is a
// header. Outside input: any bytes give flows or one line saying what is
// wrong and where.
#pragma once

#include "loan/apr/CashFlows.h"
#include "loan/apr/UnitPeriod.h"
#include "loan/schedule/Result.h"

#include <QByteArrayView>

namespace norvale::apr {

// The most bytes and flows a file may hold.
inline constexpr qsizetype maxFlowsFileBytes = 32 * 1024 * 1024;
inline constexpr qsizetype maxFlows = 1'000'000;

// Positions count from the earliest advance; unit must have a calendar.
schedule::Result<CashFlows> readFlowsFile(QByteArrayView bytes, const UnitPeriod &unit);

} // namespace norvale::apr
