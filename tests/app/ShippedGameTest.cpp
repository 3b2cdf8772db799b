// The shipped game run headless through a lost stage: what a player would see and hear, in order.
#include <gtest/gtest.h>

#include <sstream>

#include "Scripts/Data/StageEntityData.h"
#include "Scripts/Managers/StageRunner.h"
#include "app/Session.h"
#include "platform/content/ObjectTree.h"
#include "tests/support/TempContent.h"

namespace {

/// Index of the first trace line at or after `from` containing every one of `parts`, or npos.
std::size_t Find(const std::vector<std::string>& lines, std::size_t from, std::initializer_list<std::string> parts) {
  for (std::size_t i = from; i < lines.size(); ++i) {
    bool all = true;
    for (auto& p : parts) all &= lines[i].find(p) != std::string::npos;
    if (all) return i;
  }
  return std::string::npos;
}

TEST(ShippedGame, AnIdlePlayerLosesTheFirstStageToTheWallAndPlaysItAgainTwoSecondsLater) {
  lastline::Options options;
  options.content = LASTLINE_SHIPPED_CONTENT;
  test::TempDir data;
  options.dataDir = data.Path();
  options.trace = true;
  options.skipTutorial = true;  // the tutorial would pause the stage at its first frame
  std::ostringstream err, trace;
  auto session = lastline::Session::Open(options, err, trace);
  ASSERT_NE(session, nullptr) << err.str();
  // However long the first stage is authored to last, the boss must break the wall before its clock runs out:
  // a stage lost on time by a player who never touched the boss would teach nothing.
  auto* runner = session->World().FindFirst<StageRunner>();
  ASSERT_NE(runner, nullptr);
  float fightTime = runner->stageEntityData->GetData(runner->Progress().SelectStage)->FightTime;
  session->RunFor(fightTime + 3, 1.0 / 60);

  std::vector<std::string> lines;
  std::istringstream in(trace.str());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::size_t music = Find(lines, 0, {R"("type":"sound")", R"("name":"IngameBGM")", R"("action":"play")"});
  std::size_t start = Find(lines, 0, {R"("message":"Game Start")"});
  std::size_t firstLine = Find(lines, start, {R"("type":"anim")", "PlayerField/Line0", R"("state":"Collapse")"});
  std::size_t lastLine = Find(lines, firstLine, {R"("type":"anim")", "PlayerField/Line2", R"("state":"Collapse")"});
  std::size_t toast = Find(lines, lastLine, {R"("type":"label")", "Toast", R"("text":"LOSE")"});
  std::size_t lose = Find(lines, lastLine, {R"("type":"sound")", R"("name":"Lose")"});
  std::size_t again = Find(lines, lose, {R"("message":"Game Start")"});
  for (auto [what, at] : {std::pair{"music", music}, {"start", start}, {"first line down", firstLine},
                          {"last line down", lastLine}, {"toast", toast}, {"lose sound", lose}, {"restart", again}})
    ASSERT_NE(at, std::string::npos) << what;
  EXPECT_LT(music, start);
  auto timeOf = [&](std::size_t i) { return std::stod(lines[i].substr(lines[i].find("\"time\":") + 7)); };
  EXPECT_LT(timeOf(toast) - timeOf(start), fightTime);
  EXPECT_EQ(Find(lines, start, {R"("type":"label")", "Clock", R"("text":"0")"}), std::string::npos)
      << "the clock ran out before the wall fell";
  EXPECT_NEAR(timeOf(again) - timeOf(lose), 2.0, 1.0 / 60 + 1e-6);
  EXPECT_EQ(runner->Progress().SelectStage, 1);  // the same stage again
}

}  // namespace
