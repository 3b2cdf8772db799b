#pragma once
// The sweep's results as a table for the terminal, as CSV and as JSON.
#include <ostream>
#include <vector>

#include "app/sim/RunResult.h"
#include "app/sim/Summary.h"

namespace lastline {

/// One line per stage and bot, then one line per run that crashed, timed out or found no end.
void WriteTable(std::ostream& out, const std::vector<GroupSummary>& groups, const std::vector<PlannedRun>& plan,
                const std::vector<RunResult>& results);
/// One row per run.
void WriteRunsCsv(std::ostream& out, const std::vector<PlannedRun>& plan, const std::vector<RunResult>& results);
/// One row per stage and bot.
void WriteSummaryCsv(std::ostream& out, const std::vector<GroupSummary>& groups);
/// {"runs": [...], "summary": [...]}, with the same fields as the CSV files.
void WriteJson(std::ostream& out, const std::vector<GroupSummary>& groups, const std::vector<PlannedRun>& plan,
               const std::vector<RunResult>& results);

}  // namespace lastline
