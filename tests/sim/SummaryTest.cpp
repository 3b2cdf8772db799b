// The table's figures: rates, times of the runs that ended, means over the runs that show a thing.
#include <gtest/gtest.h>

#include "app/sim/Summary.h"

namespace {

using lastline::Outcome;
using lastline::RunResult;
using lastline::PlannedRun;
using lastline::RunStatus;

// Leaving out lines or grade leaves them unset, as for a run that showed no field. The purse is
// the same for each such run, so its mean must come out as 10 however many are counted.
RunResult Ended(Outcome outcome, double seconds, std::optional<int> lines = std::nullopt, std::optional<int> grade = std::nullopt) {
  RunResult r;
  r.status = RunStatus::Ended;
  r.outcome = outcome;
  r.seconds = seconds;
  r.linesLost = lines;
  r.topGrade = grade;
  r.moneyLeft = 10;
  return r;
}

RunResult Failed(RunStatus status) {
  RunResult r;
  r.status = status;
  // Large enough to show if it were counted: with two of these among the twelve merger runs, the
  // 90th percentile would be 999 instead of 90.
  r.seconds = 999;  // how far it got: no time to win or lose
  return r;
}

TEST(Summary, FiguresPerStageAndBot) {
  std::vector<PlannedRun> plan;
  std::vector<RunResult> results;
  // Plan and results are matched by index, so both grow together here; the running number gives
  // each run its own seed.
  auto add = [&](int stage, const char* bot, RunResult r) {
    plan.push_back({stage, bot, static_cast<int>(plan.size()) + 1});
    results.push_back(r);
  };
  // Three wins and seven falls; lines lost alternate 1 and 0, for a mean of 0.5, and the grades
  // run from 1 to 10.
  for (int s = 1; s <= 10; ++s) add(1, "merger", Ended(s <= 3 ? Outcome::BossKilled : Outcome::WallFallen, s * 10, s % 2, s));
  add(1, "merger", Failed(RunStatus::Crashed));
  add(1, "merger", Failed(RunStatus::TimedOut));
  add(2, "idle", Ended(Outcome::ClockOut, 60));
  // Placed between the two idle runs of stage 2 on purpose: groups come in order of first
  // appearance, and a later run still joins its earlier group.
  add(1, "idle", Failed(RunStatus::NoEnd));
  add(2, "idle", Ended(Outcome::Lost, 30));

  auto groups = lastline::Summarise(plan, results);
  ASSERT_EQ(groups.size(), 3u);
  const auto& merger = groups[0];
  EXPECT_EQ(merger.stage, 1);
  EXPECT_EQ(merger.bot, "merger");
  EXPECT_EQ(merger.runs, 12);
  EXPECT_EQ(merger.wins, 3);
  // Crashed and timed-out runs stay in the denominator: 3 of 12, not 3 of 10.
  EXPECT_DOUBLE_EQ(merger.WinRate(), 0.25);
  // The ten that ended: 10, 20 … 100 s; the crash and the hang tell nothing about time.
  EXPECT_EQ(merger.medianSeconds, 50);
  // Nearest rank: 0.9 of ten runs is the 9th, 90 s; the median is the 5th, 50 s, not the midpoint
  // 55.
  EXPECT_EQ(merger.p90Seconds, 90);
  // Divided by the count, not the count less one: squared distances from 55 sum to 8250, and the
  // root of 825 is 28.723.
  EXPECT_NEAR(*merger.secondsSpread, 28.723, 0.001);  // of 10, 20 … 100 s
  EXPECT_EQ(merger.bossKilled, 3);
  EXPECT_EQ(merger.wallFallen, 7);
  EXPECT_EQ(merger.crashed, 1);
  EXPECT_EQ(merger.timedOut, 1);
  EXPECT_EQ(merger.linesLost, 0.5);
  EXPECT_EQ(merger.topGradeMedian, 5);
  EXPECT_EQ(merger.topGradeMax, 10);
  EXPECT_EQ(merger.moneyLeft, 10);

  EXPECT_EQ(groups[1].stage, 2);
  EXPECT_EQ(groups[1].clockOut, 1);
  EXPECT_EQ(groups[1].lost, 1);
  EXPECT_EQ(groups[1].medianSeconds, 30);
  EXPECT_FALSE(groups[1].linesLost.has_value());  // no run showed a field
  EXPECT_EQ(groups[2].noEnd, 1);
  EXPECT_FALSE(groups[2].medianSeconds.has_value());
}

// Input need not be sorted. The rank is rounded up, so 0.9 of four values is 3.6 and takes the
// 4th; a share of 0 takes the smallest, and an empty list gives nothing.
TEST(Summary, NearestRankIsAValueSomeRunHad) {
  EXPECT_EQ(lastline::NearestRank({}, 0.5), std::nullopt);
  EXPECT_EQ(lastline::NearestRank({7}, 0.9), 7);
  EXPECT_EQ(lastline::NearestRank({4, 1, 3, 2}, 0.5), 2);
  EXPECT_EQ(lastline::NearestRank({4, 1, 3, 2}, 0.9), 4);
  EXPECT_EQ(lastline::NearestRank({4, 1, 3, 2}, 0), 1);
}

// At 95 % the bounds stay within 0 to 1 and keep a width even when no run or every run wins. No
// runs at all give the whole range rather than a division by zero.
TEST(Summary, WinRatesCarryTheirWilsonInterval) {
  struct Case {
    int wins, runs;
    double low, high;
  };
  for (const Case& c : std::vector<Case>{
           {0, 10, 0, 0.2775}, {10, 10, 0.7225, 1}, {5, 10, 0.2366, 0.7634}, {50, 50, 0.9287, 1}, {1, 50, 0.0035, 0.1050},
           {0, 0, 0, 1}}) {
    const auto [low, high] = lastline::WilsonInterval(c.wins, c.runs);
    EXPECT_NEAR(low, c.low, 0.0005) << c.wins << " of " << c.runs;
    EXPECT_NEAR(high, c.high, 0.0005) << c.wins << " of " << c.runs;
  }
}

// Groups of one bot over stages, by win rates in percent, and the steps between them.
std::vector<lastline::GroupSummary> Rates(const std::string& bot, std::vector<std::pair<int, int>> stageAndPercent) {
  std::vector<lastline::GroupSummary> groups;
  for (auto [stage, percent] : stageAndPercent) {
    lastline::GroupSummary g;
    g.stage = stage;
    g.bot = bot;
    // With a hundred runs the number of wins is the percentage itself.
    g.runs = 100;
    g.wins = percent;
    groups.push_back(g);
  }
  return groups;
}

TEST(Summary, NamesEachBotsCliffsAndReversals) {
  struct Case {
    const char* what;
    std::vector<lastline::GroupSummary> groups;
    std::vector<std::string> steps;  // "bot stage cliff|reversal"
  };
  auto join = [](std::vector<lastline::GroupSummary> a, const std::vector<lastline::GroupSummary>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Both limits are strict: 100 to 59 falls 41 points and counts, 59 to 19 falls 40 and does not.
  // In the joined case, comparing across bots would wrongly find a cliff from a's 100 to b's 0.
  const std::vector<Case> cases{
      {"a fall of 41 points is a cliff, of 40 not", Rates("a", {{1, 100}, {2, 59}, {3, 19}}), {"a 2 cliff"}},
      {"a rise of 26 points is a reversal, of 25 not", Rates("a", {{1, 10}, {2, 36}, {3, 61}}), {"a 2 reversal"}},
      {"each bot against its own stage before", join(Rates("a", {{1, 100}, {2, 100}}), Rates("b", {{1, 0}, {2, 100}})),
       {"b 2 reversal"}},
      {"the stage before in the sweep, not the one numbered before", Rates("a", {{3, 100}, {5, 0}}), {"a 5 cliff"}},
      {"a bot's first stage has none before it", Rates("a", {{4, 0}}), {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> found;
    for (const auto& step : lastline::Steps(c.groups))
      found.push_back(step.bot + " " + std::to_string(step.stage) + (step.cliff ? " cliff" : " reversal"));
    // Compares the whole list in order, so an extra step fails as much as a missing one.
    EXPECT_EQ(found, c.steps) << c.what;
  }
}

}  // namespace
