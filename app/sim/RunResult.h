#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace lastline {

/// One run of the sweep: a stage played by a bot with a seed.
struct PlannedRun {
  int stage = 0;
  std::string bot;
  int seed = 0;
};

/// Whether a run got to the end of its stage.
enum class RunStatus { Ended, NoEnd, Crashed, TimedOut };
/// How an ended stage ended, as the screen told it.
enum class Outcome { None, BossKilled, WallFallen, ClockOut, Lost };

/// What one run saw. The optional figures are absent when the game shows nothing they could be
/// read from (a stage with no field lines, a board that never merged a cell).
struct RunResult {
  RunStatus status = RunStatus::NoEnd;
  Outcome outcome = Outcome::None;
  double seconds = 0;              // from the stage's start to its end (or to where the run stopped)
  std::optional<int> linesLost;    // of the player's field
  std::optional<int> topGrade;     // the highest grade a merge made
  std::optional<int> moneyLeft;    // the purse's label at the end
  int inputs = 0;                  // commands the bot gave
  int errors = 0;                  // error lines the game wrote
  std::string detail;              // the first error line, or how a run crashed

  bool Won() const { return outcome == Outcome::BossKilled; }
};

const char* ToString(RunStatus status);
const char* ToString(Outcome outcome);

/// The result's fields, in the order the reports list them.
nlohmann::ordered_json ToJson(const RunResult& result);
/// Nothing when `json` is not a result written by ToJson.
std::optional<RunResult> RunResultFromJson(const nlohmann::json& json);

}  // namespace lastline
