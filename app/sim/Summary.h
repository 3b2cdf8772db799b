#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/sim/RunResult.h"

namespace lastline {

/// The runs of one stage with one bot, summed up.
struct GroupSummary {
  int stage = 0;
  std::string bot;
  int runs = 0;
  int wins = 0;
  double winLow = 0, winHigh = 0;                   // the win rate's 95 % interval (Wilson)
  std::optional<double> medianSeconds, p90Seconds;  // of the runs that ended, won or lost
  std::optional<double> secondsSpread;              // their standard deviation over the seeds
  int bossKilled = 0, wallFallen = 0, clockOut = 0, lost = 0;
  int noEnd = 0, crashed = 0, timedOut = 0;
  std::optional<double> linesLost;  // mean, over the runs that show it
  std::optional<int> topGradeMedian, topGradeMax;
  std::optional<double> moneyLeft;  // mean

  double WinRate() const { return runs ? static_cast<double>(wins) / runs : 0; }
};

/// One summary per stage and bot, in the order the runs first name them.
std::vector<GroupSummary> Summarise(const std::vector<PlannedRun>& plan, const std::vector<RunResult>& results);

/// The 95 % Wilson score interval of a rate of `wins` in `runs`; [0, 1] for no runs.
std::pair<double, double> WilsonInterval(int wins, int runs);

/// A stage whose win rate with a bot jumps from the stage before it in the sweep: a cliff falls
/// more than 40 points, a reversal rises more than 25.
struct Step {
  std::string bot;
  int stage = 0, before = 0;
  double rate = 0, rateBefore = 0;
  bool cliff = false;  // else a reversal
};
std::vector<Step> Steps(const std::vector<GroupSummary>& groups);

/// The value at that share of the sorted values, by nearest rank (a value some run had); none for
/// no values.
std::optional<double> NearestRank(std::vector<double> values, double share);

}  // namespace lastline
