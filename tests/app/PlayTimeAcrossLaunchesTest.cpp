// Play time adds up over two real launches of the game on one data folder.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/RunLastline.h"
#include "tests/support/TempContent.h"

namespace {

// Keeps the order of the text, so an index into the result is an order in time. The match is on
// raw characters: a JSON fragment passed as `containing` must have the trace's exact spacing and
// key order, or nothing is found.
std::vector<std::string> Lines(const std::string& text, const std::string& containing) {
  std::vector<std::string> found;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.find(containing) != std::string::npos) found.push_back(line);
  return found;
}

// Reads the outbox as one JSON object per line and flattens each to "service event". A malformed
// line or a missing key throws and so fails the test; a file that cannot be opened gives an empty
// list, which the comparison with the expected events then rejects.
std::vector<std::string> OutboxEvents(const std::filesystem::path& file) {
  std::vector<std::string> events;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    auto json = nlohmann::json::parse(line);
    events.push_back(json.at("service").get<std::string>() + " " + json.at("event").get<std::string>());
  }
  return events;
}

TEST(PlayTime, QuittingAt290SecondsAndRelaunchingSendsTheFiveMinuteMilestoneAt300) {
  test::TempDir data;
  // Left at the tutorial, paused: play time counts all the same.
  const std::string common = "--headless --dt 0.25 --trace --data-dir " + data.Path().string();
  // 290 seconds is past the two-minute milestone and ten short of the five-minute one.
  test::RunResult first = test::Lastline(common + " --seconds 290");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_EQ(Lines(first.output, R"("type":"timescale","value":0.0)").size(), 1u) << "the tutorial paused the game";

  test::RunResult second = test::Lastline(common + " --seconds 15");
  ASSERT_EQ(second.exitCode, 0) << second.output;
  auto sends = Lines(second.output, R"("message":"Send Session Time Event)");
  // One send only: the two-minute event went out in the first launch and must not go out again.
  ASSERT_EQ(sends.size(), 1u) << second.output;
  EXPECT_NE(sends[0].find("Send Session Time Event : 1"), std::string::npos);
  // 290 stored seconds plus 10 make 300. The step of 0.25 is exact in binary, so forty of them add
  // up to 10 without rounding and the time can be matched as text.
  EXPECT_NE(sends[0].find(R"("time":10.0,)"), std::string::npos) << "at the relaunch's tenth second: " << sends[0];

  const std::vector<std::string> launch = {"social initialize", "social activate_app"};
  std::vector<std::string> expected = launch;
  expected.insert(expected.end(), {"attribution tpa901", "social SESSION_TIME_2_MIN"});
  expected.insert(expected.end(), launch.begin(), launch.end());
  expected.insert(expected.end(), {"attribution mrc274", "social SESSION_TIME_5_MIN"});
  EXPECT_EQ(OutboxEvents(data.Path() / "analytics.jsonl"), expected);

  std::ifstream in(data.Path() / "store.json");
  const auto store = nlohmann::json::parse(in);
  // The whole object is compared, so an extra key fails as well as a wrong value. 290 + 15 = 305.
  EXPECT_EQ(store, (nlohmann::json{{"SessionTime_TimeSecond", 305}, {"SessionTime_2_Send", 1}, {"SessionTime_5_Send", 1}}));
}

}  // namespace
