// The game killed at each of its writes and renames in turn, by a real kill of a real process
// (strace injects SIGKILL at the Nth call), then launched again: at every kill point the store is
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

TEST(CrashConsistency, EveryKillPointLeavesAWholeStoreAndTheMilestoneRecordedOnce) {
  ASSERT_EQ(test::RunCommand("strace -V >/dev/null 2>&1").exitCode, 0) << "strace is needed (tools/setup installs it)";
  int killPoints = 0;
  for (const char* call : {"write", "rename"}) {
    for (int n = 1;; ++n) {
      SCOPED_TRACE(std::string(call) + " #" + std::to_string(n));
      test::TempDir data;
      data.Write("store.json", R"({"SessionTime_TimeSecond": 118})");
      const std::string dir = data.Path().string();
      const test::RunResult killed = test::RunCommand(
          "strace -f -o /dev/null -e trace=" + std::string(call) + " -e inject=" + call + ":signal=SIGKILL:when=" +
          std::to_string(n) + " " + LASTLINE_BINARY + kLaunch + dir + " >/dev/null 2>&1");
      const bool wasKilled = killed.exitCode != 0;
      test::RunResult second = test::Lastline(kLaunch + dir);
      ASSERT_EQ(second.exitCode, 0) << second.output;
      EXPECT_EQ(second.output.find("key-value store"), std::string::npos) << "the store is whole: " << second.output;

      std::ifstream in(data.Path() / "store.json");
      const auto store = nlohmann::json::parse(in);
      EXPECT_EQ(store.value("SessionTime_2_Send", 0), 1);
      EXPECT_GE(store.value("SessionTime_TimeSecond", 0), 122);
      EXPECT_EQ(MilestoneLines(data.Path() / "analytics.jsonl"),
                (std::vector<std::string>{"attribution tpa901", "social SESSION_TIME_2_MIN"}));
      if (!wasKilled) break;  // the launch made fewer such calls than n: every point is covered
      ++killPoints;
    }
  }
  EXPECT_GT(killPoints, 10) << "the launches must have been killed at their store and outbox writes";
}

}  // namespace
