// The table's figures: rates, times of the runs that ended, means over the runs that show a thing.
#include <gtest/gtest.h>

#include "app/sim/Summary.h"

namespace {

using lastline::Outcome;
using lastline::RunResult;
using lastline::PlannedRun;
using lastline::RunStatus;

// Feeds made-up runs to the summary and checks the figures for each stage and bot. Plan and
// results are parallel lists, so entry i of one describes entry i of the other. Ended runs carry
// values chosen to give round figures, while failed ones carry only a status and a misleading time
// that must stay out of the medians.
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
  r.seconds = 999;  // how far it got: no time to win or lose
  return r;
}

TEST(Summary, FiguresPerStageAndBot) {
  std::vector<PlannedRun> plan;
  std::vector<RunResult> results;
  // Pushes to both lists together to keep them paired; the seed is just the run's position, from
  // 1.
  auto add = [&](int stage, const char* bot, RunResult r) {
    plan.push_back({stage, bot, static_cast<int>(plan.size()) + 1});
    results.push_back(r);
  };
  // Lines lost alternate 1 and 0, five of each, for a mean of 0.5. Grades run 1 to 10, so the
  // median by nearest rank is the 5th, 5.
  for (int s = 1; s <= 10; ++s) add(1, "merger", Ended(s <= 3 ? Outcome::BossKilled : Outcome::WallFallen, s * 10, s % 2, s));
  add(1, "merger", Failed(RunStatus::Crashed));
  add(1, "merger", Failed(RunStatus::TimedOut));
  add(2, "idle", Ended(Outcome::ClockOut, 60));
  add(1, "idle", Failed(RunStatus::NoEnd));
  add(2, "idle", Ended(Outcome::Lost, 30));

  auto groups = lastline::Summarise(plan, results);
  ASSERT_EQ(groups.size(), 3u);
  const auto& merger = groups[0];
  EXPECT_EQ(merger.stage, 1);
  EXPECT_EQ(merger.bot, "merger");
  EXPECT_EQ(merger.runs, 12);
  EXPECT_EQ(merger.wins, 3);
  // Failed runs count in the divisor: 3 wins of 12 runs.
  EXPECT_DOUBLE_EQ(merger.WinRate(), 0.25);
  // The ten that ended: 10, 20 … 100 s; the crash and the hang tell nothing about time.
  EXPECT_EQ(merger.medianSeconds, 50);
  EXPECT_EQ(merger.p90Seconds, 90);
  EXPECT_EQ(merger.bossKilled, 3);
  EXPECT_EQ(merger.wallFallen, 7);
  EXPECT_EQ(merger.crashed, 1);
  EXPECT_EQ(merger.timedOut, 1);
  EXPECT_EQ(merger.linesLost, 0.5);
  EXPECT_EQ(merger.topGradeMedian, 5);
  EXPECT_EQ(merger.topGradeMax, 10);
  EXPECT_EQ(merger.moneyLeft, 10);

  // Groups come in order of first appearance, not sorted by stage, and the last run added joins
  // this one.
  EXPECT_EQ(groups[1].stage, 2);
  EXPECT_EQ(groups[1].clockOut, 1);
  EXPECT_EQ(groups[1].lost, 1);
  // Of 30 and 60 the nearest rank takes the lower, not the average of 45.
  EXPECT_EQ(groups[1].medianSeconds, 30);
  EXPECT_FALSE(groups[1].linesLost.has_value());  // no run showed a field
  EXPECT_EQ(groups[2].noEnd, 1);
  EXPECT_FALSE(groups[2].medianSeconds.has_value());
}

TEST(Summary, NearestRankIsAValueSomeRunHad) {
  EXPECT_EQ(lastline::NearestRank({}, 0.5), std::nullopt);
  EXPECT_EQ(lastline::NearestRank({7}, 0.9), 7);
  EXPECT_EQ(lastline::NearestRank({4, 1, 3, 2}, 0.5), 2);
  // The rank rounds up: 0.9 of 4 is 3.6, so the 4th smallest. A share of 0 still gives the 1st.
  EXPECT_EQ(lastline::NearestRank({4, 1, 3, 2}, 0.9), 4);
  EXPECT_EQ(lastline::NearestRank({4, 1, 3, 2}, 0), 1);
}

}  // namespace
