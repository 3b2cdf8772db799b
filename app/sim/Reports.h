#pragma once
// The sweep's results as a table for the terminal, as CSV and as JSON.
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/sim/RunResult.h"
#include "app/sim/Summary.h"

namespace lastline {

/// How the sweep's bots played: the mean reaction and each bot's look interval, in seconds.
struct SweepTiming {
  double reaction = 0;
  std::vector<std::pair<std::string, double>> lookIntervals;  // in the order the tables list the bots
};

/// A line with the timing, one line per stage and bot, then one line per run that crashed, timed out or found no end.
void WriteTable(std::ostream& out, const SweepTiming& timing, const std::vector<GroupSummary>& groups,
                const std::vector<PlannedRun>& plan, const std::vector<RunResult>& results);
/// One row per run.
void WriteRunsCsv(std::ostream& out, const std::vector<PlannedRun>& plan, const std::vector<RunResult>& results);
/// One row per stage and bot.
void WriteSummaryCsv(std::ostream& out, const std::vector<GroupSummary>& groups);
/// {"reaction": mean, "look_interval": {bot: seconds}, "runs": [...], "summary": [...]}, with the
/// same fields as the CSV files.
void WriteJson(std::ostream& out, const SweepTiming& timing, const std::vector<GroupSummary>& groups,
               const std::vector<PlannedRun>& plan, const std::vector<RunResult>& results);

}  // namespace lastline
