/*
 * Turns a sweep's plan, results and group summaries into a text table, CSV and JSON. CSV and JSON
 * share the same ordered rows, so a field added to a row shows up in both; the table formats the
 * summaries by itself. Results belong to the plan by index, and wherever the two are paired the
 * shorter list ends the walk. Missing figures stay visible as missing: null in JSON, an empty
 * field in CSV, n/a in the table.
 */
#include "app/sim/Reports.h"

#include <fmt/format.h>

#include <cmath>

namespace lastline {

namespace {

using Row = nlohmann::ordered_json;

// Files that compare equal between two sweeps need figures that print the same: whole
// thousandths.
nlohmann::ordered_json Rounded(const std::optional<double>& value) {
  // Null and not 0, so that a missing figure can't be taken for a measured one. A value of
  // 12.34567 becomes 12345.67, then 12346, then 12.346.
  if (!value) return nullptr;
  return std::round(*value * 1000) / 1000;
}

// An ordered object keeps its keys in the order they were added, and that order is the CSV's
// column order: the plan's three keys first, then the result's. Writing to a key already present
// changes its value but not its place, so the rounded seconds keep the column the result gave
// them.
Row RunRow(const PlannedRun& planned, const RunResult& result) {
  Row row{{"stage", planned.stage}, {"bot", planned.bot}, {"seed", planned.seed}};
  const Row fields = ToJson(result);
  for (auto& [key, value] : fields.items()) row[key] = value;
  row["seconds"] = Rounded(result.seconds);
  return row;
}

// Each key is written whatever the group holds, with null for a missing value. The columns
// therefore stay the same from row to row, and a default group can serve as the CSV header. The
// braces make an object and not an array because each inner list is a pair that starts with a
// string.
Row SummaryRow(const GroupSummary& g) {
  auto orNull = [](const std::optional<int>& v) { return v ? Row(*v) : Row(nullptr); };
  return {{"stage", g.stage},
          {"bot", g.bot},
          {"runs", g.runs},
          {"wins", g.wins},
          {"win_rate", Rounded(g.WinRate())},
          {"win_low", Rounded(g.winLow)},
          {"win_high", Rounded(g.winHigh)},
          {"median_seconds", Rounded(g.medianSeconds)},
          {"p90_seconds", Rounded(g.p90Seconds)},
          {"seconds_sd", Rounded(g.secondsSpread)},
          {"boss_killed", g.bossKilled},
          {"wall_fallen", g.wallFallen},
          {"clock_out", g.clockOut},
          {"other_loss", g.lost},
          {"no_end", g.noEnd},
          {"crashed", g.crashed},
          {"timed_out", g.timedOut},
          {"lines_lost_mean", Rounded(g.linesLost)},
          {"top_grade_median", orNull(g.topGradeMedian)},
          {"top_grade_max", orNull(g.topGradeMax)},
          {"money_left_mean", Rounded(g.moneyLeft)}};
}

// Numbers use their JSON form, but strings can't: JSON escapes a quote with a backslash, CSV by
// doubling it. Only text with a comma, quote or line break is wrapped, so a "b" stays as it is no
// longer: it becomes "a ""b""".
std::string CsvField(const Row& value) {
  if (value.is_null()) return "";
  if (!value.is_string()) return value.dump();
  const auto& text = value.get_ref<const std::string&>();
  if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// Only the header's keys are used, never its values. It is passed apart from the rows so that an
// empty sweep still gets its column names. Values are written by position and not looked up by
// key, so each row must have the header's keys in the header's order.
void WriteCsv(std::ostream& out, const std::vector<Row>& rows, const Row& header) {
  const char* comma = "";
  for (auto& [key, value] : header.items()) {
    out << comma << key;
    comma = ",";
  }
  out << '\n';
  for (auto& row : rows) {
    // Emptied again for each row, so that the separator stands between fields and never before the
    // first.
    comma = "";
    for (auto& [key, value] : row.items()) {
      out << comma << CsvField(value);
      comma = ",";
    }
    out << '\n';
  }
}

std::vector<Row> RunRows(const std::vector<PlannedRun>& plan, const std::vector<RunResult>& results) {
  std::vector<Row> rows;
  for (std::size_t i = 0; i < plan.size() && i < results.size(); ++i) rows.push_back(RunRow(plan[i], results[i]));
  return rows;
}

std::vector<Row> SummaryRows(const std::vector<GroupSummary>& groups) {
  std::vector<Row> rows;
  for (auto& g : groups) rows.push_back(SummaryRow(g));
  return rows;
}

// The format arrives as a parameter, which fmt can't check at compile time; fmt::runtime moves the
// check to the call, where a bad format throws.
std::string OrNa(const std::optional<double>& value, const char* format) {
  return value ? fmt::format(fmt::runtime(format), *value) : "n/a";
}

std::string OrNa(const std::optional<int>& value) { return value ? std::to_string(*value) : "n/a"; }

// "cliffs: novice 2 (100% after 0%) …; reversals: …", naming each bot's stages whose win rate
// falls more than 40 points below the stage before, or rises more than 25 above it.
std::string StepsLine(const std::vector<Step>& steps) {
  // Each step goes to exactly one list: whatever isn't a cliff is printed as a reversal. Rates are
  // fractions, so 0.25 prints as 25%.
  std::string cliffs, reversals;
  for (const Step& step : steps) {
    std::string& list = step.cliff ? cliffs : reversals;
    list += fmt::format("{}{} {} ({:.0f}% after {:.0f}% on {})", list.empty() ? "" : ", ", step.bot, step.stage,
                        100 * step.rate, 100 * step.rateBefore, step.before);
  }
  return fmt::format("cliffs (a win rate 40 points below the stage before): {}\nreversals (25 points above it): {}\n",
                     cliffs.empty() ? "none" : cliffs, reversals.empty() ? "none" : reversals);
}

}  // namespace

void WriteTable(std::ostream& out, const SweepTiming& timing, const std::vector<GroupSummary>& groups,
                const std::vector<PlannedRun>& plan, const std::vector<RunResult>& results) {
  std::string looks;
  for (auto& [bot, seconds] : timing.lookIntervals) looks += fmt::format("{}{} {:g} s", looks.empty() ? "" : ", ", bot, seconds);
  out << fmt::format("reaction: {:g} s on average, each drawn around it; a look at the screen every {}\n", timing.reaction, looks);
  // One format serves the heading and the rows, which keeps the columns aligned. It gives only
  // widths and alignment, no number types, so that it takes the heading's strings as well as the
  // rows' counts. A new column needs a place here, a heading and a value, all in the same
  // position. The widths are minimums: a bot name longer than 8 characters pushes its row to the
  // right.
  constexpr const char* kLine =
      "{:>5}  {:<8} {:>4} {:>5} {:>9} {:>8} {:>8} {:>6} {:>5} {:>5} {:>5} {:>5} {:>6} {:>5} {:>7} {:>6} {:>5} {:>6}\n";
  out << fmt::format(fmt::runtime(kLine), "stage", "bot", "runs", "win%", "95% in", "median s", "p90 s", "sd s", "boss",
                     "wall", "clock", "other", "no end", "crash", "timeout", "lines", "grade", "money");
  // Percentages and optional figures are made into strings first, so that the column's width
  // covers the whole text: a rate of 0.5 is padded as "50%", sign included.
  for (auto& g : groups)
    out << fmt::format(fmt::runtime(kLine), g.stage, g.bot, g.runs, fmt::format("{:.0f}%", 100 * g.WinRate()),
                       fmt::format("{:.0f}-{:.0f}%", 100 * g.winLow, 100 * g.winHigh), OrNa(g.medianSeconds, "{:.1f}"),
                       OrNa(g.p90Seconds, "{:.1f}"), OrNa(g.secondsSpread, "{:.1f}"), g.bossKilled, g.wallFallen,
                       g.clockOut, g.lost, g.noEnd, g.crashed, g.timedOut, OrNa(g.linesLost, "{:.1f}"),
                       OrNa(g.topGradeMedian), OrNa(g.moneyLeft, "{:.0f}"));
  out << StepsLine(Steps(groups));
  out << "95% in: the win rate's 95% interval (Wilson); sd s: the spread over the seeds of the seconds to the end "
         "(standard deviation)\nboss, wall, clock, other: stages ended by the boss killed, the wall fallen, the clock "
         "out, a loss the screen gave no cause for\nlines: field lines lost (mean); grade: highest grade merged "
         "(median); money: left unspent (mean); n/a: nothing of the kind on the screen (no field, no merge)\n";
  // Runs that ended are already counted in the table above; the others get a line with stage, bot
  // and seed, enough to find the run again, and the detail if there is one.
  for (std::size_t i = 0; i < plan.size() && i < results.size(); ++i) {
    const RunResult& r = results[i];
    if (r.status == RunStatus::Ended) continue;
    out << fmt::format("stage {} {} seed {}: {}{}{}\n", plan[i].stage, plan[i].bot, plan[i].seed, ToString(r.status),
                       r.detail.empty() ? "" : ": ", r.detail);
  }
}

void WriteRunsCsv(std::ostream& out, const std::vector<PlannedRun>& plan, const std::vector<RunResult>& results) {
  // The header comes from a default run, so the result's JSON must have the same keys in the same
  // order whatever the run's outcome; a key written only sometimes would shift the values under
  // the wrong names.
  WriteCsv(out, RunRows(plan, results), RunRow({}, {}));
}

void WriteSummaryCsv(std::ostream& out, const std::vector<GroupSummary>& groups) {
  WriteCsv(out, SummaryRows(groups), SummaryRow({}));
}

void WriteJson(std::ostream& out, const SweepTiming& timing, const std::vector<GroupSummary>& groups,
               const std::vector<PlannedRun>& plan, const std::vector<RunResult>& results) {
  // Made an object from the start, so that a sweep without look intervals prints {} and not null.
  Row looks = Row::object();
  for (auto& [bot, seconds] : timing.lookIntervals) looks[bot] = seconds;
  Row all{{"reaction", timing.reaction}, {"look_interval", looks}, {"runs", RunRows(plan, results)}, {"summary", SummaryRows(groups)}};
  // Indented by one space a level. The library's dump throws on a string that isn't valid UTF-8.
  out << all.dump(1) << '\n';
}

}  // namespace lastline
