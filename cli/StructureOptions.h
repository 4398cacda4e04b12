// Reading a loan structure from the schedule command's options:
// --rate-change K:RATE (repeatable), --interest-only M, --balloon-over N or
// --balloon-payment P, --recast and --accelerated-biweekly.
#pragma once

#include "loan/schedule/LoanStructure.h"
#include "cli/CommandOptions.h"
#include "cli/LoanOptions.h"

#include <QList>

namespace norvale::cli {

// The option specs, for readOptions.
QList<OptionSpec> structureOptionSpecs();

// The structure the options ask for; a plain one when none is given. The
// builder judges how the parts fit the loan.
Read<schedule::LoanStructure> readStructureOptions(const CommandOptions &options);

} // namespace norvale::cli
