// Runs in child processes: a crash, a hang or an exception in one is reported and the rest go on.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "app/sim/RunPool.h"

namespace {

using lastline::PoolSettings;
using lastline::RunResult;
using lastline::RunStatus;

// Job i: 1 crashes, 2 hangs, 3 throws, 4 leaves class-wide state behind; the others report i.
int leftBehind = 0;

RunResult Job(std::size_t i) {
  if (i == 1) {
    std::fputs("about to fall over\n", stderr);
    std::abort();  // how a dereferenced absent Ref ends
  }
  if (i == 2)
    for (;;) ::pause();
  if (i == 3) throw std::runtime_error("no such stage");
  RunResult result;
  result.status = RunStatus::Ended;
  result.inputs = static_cast<int>(i) + leftBehind;
  if (i == 4) leftBehind = 1000;
  return result;
}

TEST(RunPool, FailuresAreReportedAndTheOthersGoOn) {
  for (int jobs : {1, 3}) {
    std::vector<std::size_t> finished;
    auto results = lastline::RunIsolated(8, PoolSettings{jobs, 1.0}, Job,
                                         [&](std::size_t i, const RunResult&) { finished.push_back(i); });
    ASSERT_EQ(results.size(), 8u);
    EXPECT_EQ(finished.size(), 8u) << jobs;
    EXPECT_EQ(results[1].status, RunStatus::Crashed);
    EXPECT_NE(results[1].detail.find("signal 6"), std::string::npos) << results[1].detail;
    EXPECT_NE(results[1].detail.find("about to fall over"), std::string::npos) << results[1].detail;
    EXPECT_EQ(results[2].status, RunStatus::TimedOut);
    EXPECT_EQ(results[3].status, RunStatus::Crashed);
    EXPECT_NE(results[3].detail.find("no such stage"), std::string::npos) << results[3].detail;
    for (std::size_t i : {0u, 4u, 5u, 6u, 7u}) {
      EXPECT_EQ(results[i].status, RunStatus::Ended) << i;
      // Each run starts from this process's state, never from another run's.
      EXPECT_EQ(results[i].inputs, static_cast<int>(i)) << i;
    }
  }
  EXPECT_EQ(leftBehind, 0);
}

}  // namespace
