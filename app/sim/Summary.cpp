/*
 * Condenses the sweep's runs into one summary per stage and bot, and finds the stages where a
 * bot's win rate jumps. Summarise first passes over all runs, counting ends and collecting raw
 * figures per group, and only then works out means, ranks and intervals, since these need the
 * complete lists. Steps takes the finished summaries and compares each with the same bot's nearest
 * lower stage listed before it.
 */
#include "app/sim/Summary.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

namespace lastline {

namespace {

std::optional<double> Mean(const std::vector<double>& values) {
  if (values.empty()) return std::nullopt;
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// Adds the run to exactly one of the seven end counters, so together they add up to runs. Crashed,
// hung and endless runs count in runs too and so pull the win rate down.
void Count(GroupSummary& group, const RunResult& result) {
  ++group.runs;
  group.wins += result.Won();
  switch (result.status) {
    case RunStatus::NoEnd: ++group.noEnd; return;
    case RunStatus::Crashed: ++group.crashed; return;
    case RunStatus::TimedOut: ++group.timedOut; return;
    case RunStatus::Ended: break;
  }
  switch (result.outcome) {
    case Outcome::BossKilled: ++group.bossKilled; break;
    case Outcome::WallFallen: ++group.wallFallen; break;
    case Outcome::ClockOut: ++group.clockOut; break;
    case Outcome::Lost:
    // A run that ended without a recognised outcome is counted as lost, which keeps the counters'
    // sum equal to runs.
    case Outcome::None: ++group.lost; break;
  }
}

// Each group's figures, gathered while its runs are counted.
struct Figures {
  std::vector<double> seconds, linesLost, topGrades, money;
};

void Gather(Figures& figures, const RunResult& result) {
  // The time of a run that did not end says where it was stopped, not how long the stage takes, so
  // it is left out. The other figures are taken from any run that has them.
  if (result.status == RunStatus::Ended) figures.seconds.push_back(result.seconds);
  if (result.linesLost) figures.linesLost.push_back(*result.linesLost);
  if (result.topGrade) figures.topGrades.push_back(*result.topGrade);
  if (result.moneyLeft) figures.money.push_back(*result.moneyLeft);
}

// Divides by the number of values, not by one less: 2 and 4 give 1, and a single value gives 0.
std::optional<double> Deviation(const std::vector<double>& values) {
  const std::optional<double> mean = Mean(values);
  if (!mean) return std::nullopt;
  double squares = 0;
  for (double v : values) squares += (v - *mean) * (v - *mean);
  return std::sqrt(squares / static_cast<double>(values.size()));
}

// Points of win rate past which the stage after is a cliff or a reversal.
constexpr double kCliff = 0.40, kReversal = 0.25;

void Conclude(GroupSummary& group, const Figures& figures) {
  std::tie(group.winLow, group.winHigh) = WilsonInterval(group.wins, group.runs);
  group.secondsSpread = Deviation(figures.seconds);
  group.medianSeconds = NearestRank(figures.seconds, 0.5);
  group.p90Seconds = NearestRank(figures.seconds, 0.9);
  group.linesLost = Mean(figures.linesLost);
  if (auto median = NearestRank(figures.topGrades, 0.5)) group.topGradeMedian = static_cast<int>(*median);
  // A share of 1 makes the rank equal to the number of values, which picks the largest.
  if (auto top = NearestRank(figures.topGrades, 1)) group.topGradeMax = static_cast<int>(*top);
  group.moneyLeft = Mean(figures.money);
}

}  // namespace

std::pair<double, double> WilsonInterval(int wins, int runs) {
  // Keeps the divisions by n below from meeting zero.
  if (runs <= 0) return {0, 1};
  constexpr double z = 1.959963984540054;  // the normal's 97.5th percentile
  const double n = runs, p = wins / n, z2 = z * z;
  const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
  const double half = z / (1 + z2 / n) * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
  // 5 wins in 10 give about 0.24 to 0.76, and 10 in 10 about 0.72 to 1, so a perfect score still
  // shows its uncertainty. The clamps take off what rounding may push past 0 or 1.
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

std::vector<Step> Steps(const std::vector<GroupSummary>& groups) {
  std::vector<Step> steps;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    // The same bot's group of the stage before, as the sweep lists them.
    const GroupSummary* before = nullptr;
    for (std::size_t j = 0; j < i; ++j)
      if (groups[j].bot == groups[i].bot && groups[j].stage < groups[i].stage && (!before || groups[j].stage > before->stage))
        before = &groups[j];
    // A bot's first stage has nothing to be compared with. With stages 1, 2 and 4 in the sweep, 4
    // is measured against 2.
    if (!before) continue;
    const double change = groups[i].WinRate() - before->WinRate();
    if (change < -kCliff || change > kReversal)
      steps.push_back({groups[i].bot, groups[i].stage, before->stage, groups[i].WinRate(), before->WinRate(), change < 0});
  }
  // Cliffs come first; the stable sort keeps the sweep's order within each kind.
  std::stable_sort(steps.begin(), steps.end(), [&](const Step& a, const Step& b) { return a.cliff > b.cliff; });
  return steps;
}

std::optional<double> NearestRank(std::vector<double> values, double share) {
  if (values.empty()) return std::nullopt;
  std::sort(values.begin(), values.end());
  // Ranks count from 1: of ten values, share 0.9 gives rank 9, the second largest. Of four, 0.5
  // gives rank 2, the lower of the middle two. The clamp lifts a share of 0 to the first value.
  auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
  return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

std::vector<GroupSummary> Summarise(const std::vector<PlannedRun>& plan, const std::vector<RunResult>& results) {
  std::vector<GroupSummary> groups;
  std::vector<Figures> figures;
  for (std::size_t i = 0; i < plan.size() && i < results.size(); ++i) {
    auto it = std::find_if(groups.begin(), groups.end(),
                           [&](const GroupSummary& g) { return g.stage == plan[i].stage && g.bot == plan[i].bot; });
    if (it == groups.end()) {
      groups.emplace_back();
      groups.back().stage = plan[i].stage;
      groups.back().bot = plan[i].bot;
      figures.emplace_back();
      // Adding a group may move the vector's storage, so the iterator is taken anew. groups and
      // figures grow together, which lets one index serve both.
      it = groups.end() - 1;
    }
    const auto at = static_cast<std::size_t>(it - groups.begin());
    Count(*it, results[i]);
    Gather(figures[at], results[i]);
  }
  for (std::size_t g = 0; g < groups.size(); ++g) Conclude(groups[g], figures[g]);
  return groups;
}

}  // namespace lastline
