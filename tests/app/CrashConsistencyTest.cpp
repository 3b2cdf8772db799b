// The game killed at each of its writes into the data folder and each rename in turn, by a real
// kill of a real process (strace injects SIGKILL at the Nth call), then launched again: at every kill point the store is
// whole and the play-time milestone is recorded exactly once in the outbox and flagged in the
// store. The first launch starts two seconds before the milestone, so the points cover every
// step of sending it.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/RunLastline.h"
#include "tests/support/TempContent.h"

namespace {

const std::string kLaunch = " --headless --seconds 4 --dt 0.25 --skip-tutorial --data-dir ";

/// The outbox lines about the two-minute milestone, one "service event" each.
std::vector<std::string> MilestoneLines(const std::filesystem::path& outbox) {
  std::vector<std::string> lines;
  std::ifstream in(outbox);
  for (std::string line; std::getline(in, line);) {
    const auto json = nlohmann::json::parse(line);  // a broken line would throw: every line is whole
    if (json.value("key", "") == "SessionTime_2_Send")
      lines.push_back(json.at("service").get<std::string>() + " " + json.at("event").get<std::string>());
  }
  return lines;
}

struct KillPoint {
  std::string call;  // "write" or "rename"
  int n;             // the launch's nth call of it
};

/// Every write into the data folder and every rename of one launch, as strace counts them (the
/// sanitizers' own writes to a pipe come in between, so the points are found by a traced run).
std::vector<KillPoint> KillPoints() {
  test::TempDir data, log;
  data.Write("store.json", R"({"SessionTime_TimeSecond": 118})");
  const auto trace = log.Path() / "trace.txt";
  test::RunCommand("strace -f -y -o " + trace.string() + " -e trace=write,rename " + LASTLINE_BINARY + kLaunch +
                   data.Path().string() + " >/dev/null 2>&1");
  std::vector<KillPoint> points;
  int writes = 0, renames = 0;
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) {
    if (line.find("resumed>") != std::string::npos) continue;  // the second half of a call already counted
    if (line.find(" write(") != std::string::npos) {
      ++writes;
      if (line.find(data.Path().string()) != std::string::npos) points.push_back({"write", writes});
    } else if (line.find(" rename(") != std::string::npos) {
      points.push_back({"rename", ++renames});
    }
  }
  return points;
}

TEST(CrashConsistency, EveryKillPointLeavesAWholeStoreAndTheMilestoneRecordedOnce) {
  ASSERT_EQ(test::RunCommand("strace -V >/dev/null 2>&1").exitCode, 0) << "strace is needed (tools/setup installs it)";
  const std::vector<KillPoint> points = KillPoints();
  // The outbox's lines at start and for the milestone, and the store's saves (write and rename).
  ASSERT_GE(points.size(), 10u);
  for (const KillPoint& point : points) {
    SCOPED_TRACE(point.call + " #" + std::to_string(point.n));
    test::TempDir data;
    data.Write("store.json", R"({"SessionTime_TimeSecond": 118})");
    const std::string dir = data.Path().string();
    const test::RunResult killed = test::RunCommand("strace -f -o /dev/null -e trace=" + point.call + " -e inject=" +
                                                    point.call + ":signal=SIGKILL:when=" + std::to_string(point.n) +
                                                    " " + LASTLINE_BINARY + kLaunch + dir + " >/dev/null 2>&1");
    EXPECT_NE(killed.exitCode, 0) << "the launch was killed";
    test::RunResult second = test::Lastline(kLaunch + dir);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.output.find("key-value store"), std::string::npos) << "the store is whole: " << second.output;

    std::ifstream in(data.Path() / "store.json");
    const auto store = nlohmann::json::parse(in);
    EXPECT_EQ(store.value("SessionTime_2_Send", 0), 1);
    EXPECT_GE(store.value("SessionTime_TimeSecond", 0), 122);
    EXPECT_EQ(MilestoneLines(data.Path() / "analytics.jsonl"),
              (std::vector<std::string>{"attribution tpa901", "social SESSION_TIME_2_MIN"}));
  }
}

}  // namespace
