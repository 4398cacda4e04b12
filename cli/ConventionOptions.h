// Reading a lender's conventions from the command line: --start-date,
// --day-count, --compounding, --payment-rounding and --interest-rounding,
// and schedule's --one-off-date DATE:AMOUNT. Words and numbers in the plain
// form, whatever the user's locale.
#pragma once

#include "cli/CommandOptions.h"
#include "cli/LoanOptions.h"
#include "loan/schedule/ExtraPayments.h"
#include "loan/schedule/LenderConventions.h"

#include <QList>

namespace norvale::cli {

// The conventions the options ask for; the default ones when none is given.
// hasFirstDate tells whether the command was given --first-date, which with
// --start-date dates the loan. A day count other than "period" without
// either date is a usage error; compounding with another day count is
// refused in words.
Read<schedule::LenderConventions> readConventionOptions(const CommandOptions &options,
                                                        bool hasFirstDate);

// Each value alone, as the readers above take them (and the fuzzer tries).
Read<schedule::DayCount> readDayCount(const QString &text);
Read<schedule::LenderConventions> readPaymentRounding(const QString &text,
                                                      schedule::LenderConventions conventions);
Read<schedule::InterestRounding> readInterestRounding(const QString &text);

// --one-off-date DATE:AMOUNT, each one.
Read<QList<schedule::DatedExtra>> readDatedExtraOptions(const CommandOptions &options);
Read<schedule::DatedExtra> readDatedExtra(const QString &text);

} // namespace norvale::cli
