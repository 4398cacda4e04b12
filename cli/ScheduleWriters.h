// The schedule written to standard output in each format, a block of rows
// at a time, so that a million payments never sit in memory as text.
#pragma once

#include "cli/ScheduleFacts.h"
#include "cli/StandardStreams.h"

namespace norvale::cli {

enum class ScheduleFormat { Csv, Tsv, Json, Table };

// False when standard output failed; the caller ends quietly.
bool writeSchedule(const ScheduleFacts &facts, ScheduleFormat format, StandardOutput &out);
// The summary lines ("name: value") and a "warning: ..." line for each warning.
bool writeSummaryLines(const ScheduleFacts &facts, StandardOutput &out);

} // namespace norvale::cli
