// The schedule written to standard output in each format, a block of rows
// at a time, so that a million payments never sit in memory as text.
#pragma once

#include "cli/FigureOutput.h"
#include "cli/ScheduleFacts.h"
#include "cli/StandardStreams.h"

namespace norvale::cli {

// Csv, Tsv, Json or Table. False when standard output failed.
bool writeSchedule(const ScheduleFacts &facts, OutputFormat format, StandardOutput &out);
// The summary as Text ("name: value", then "warning: ..." lines), Json
// (with its "warnings" list) or Csv (the warnings go to standard error).
bool writeSummary(const ScheduleFacts &facts, OutputFormat format, StandardOutput &out);
// The yearly subtotals as the schedule window's "Totals by year" CSV.
bool writeYearTotals(const ScheduleFacts &facts, StandardOutput &out);

} // namespace norvale::cli
