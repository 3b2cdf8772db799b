// The stage runner's start sequence for the boss side: banner, skill bar, waves and field, afresh
// at every start.
#include <gtest/gtest.h>

#include "Scripts/Entity/PhaseAction.h"
#include "Scripts/Managers/EntityManager.h"
#include "Scripts/Managers/SoundManager.h"
#include "Scripts/Managers/StageRunner.h"
#include "Scripts/UI/TextSpawner.h"
#include "app/Session.h"

namespace {

class BossSideOfAStage : public ::testing::Test {
 protected:
  void SetUp() override {
    db = lastline::LoadContent(LASTLINE_FIXTURES "/stage", errors);
    ASSERT_FALSE(errors.HasErrors()) << errors.All().front().ToString();
    world.SetContent(db.get());
    world.GetTrace().SetOutput(&trace);
    SoundManager::Instance.Reset();
    TextSpawner::Instance.Reset();
    PhaseAction::Instance.Reset();
    world.InstantiateScene("Stage");
    runner = world.FindFirst<StageRunner>();
    runner->skillIconUI->skillElements[0]->skillIcon->Object().SetActive(true);  // as a boss left it
    runner->bossSpawner->bossHpUI->hpText->SetText("Hp: 12");
    world.Step(0.1);  // the runner's first frame starts the stage
  }
  int Traced(const std::string& text) const {
    int count = 0;
    std::istringstream lines(trace.str());
    for (std::string line; std::getline(lines, line);) count += line.find(text) != std::string::npos;
    return count;
  }
  int Entered(const std::string& state) const {
    int count = 0;
    std::istringstream lines(trace.str());
    for (std::string line; std::getline(lines, line);)
      count += line.find(R"("type":"anim")") != std::string::npos && line.find(R"("state":")" + state + "\"") != std::string::npos;
    return count;
  }

  ll::ContentErrors errors;
  std::unique_ptr<ll::ContentDb> db;
  ll::World world;
  std::stringstream trace;
  StageRunner* runner = nullptr;
};

TEST_F(BossSideOfAStage, StartsWithTheBannerABlankSkillBarTheWaveClockAndAFreshField) {
  EXPECT_EQ(Entered("Phase0"), 1);
  EXPECT_FALSE(runner->skillIconUI->skillElements[0]->skillIcon->Object().ActiveSelf());
  EXPECT_EQ(runner->bossSpawner->bossHpUI->hpText->text, "");
  EXPECT_TRUE(runner->bossSpawner->IsWaving);
  auto fields = world.FindAll<PlayerField>();
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_TRUE(EntityManager::ExistEntity(*fields[0]));  // registered after the registry's reset
  EXPECT_FLOAT_EQ(runner->moveWall->Position().y, -2);  // at its top line
}

TEST_F(BossSideOfAStage, ARestartBuildsTheFieldAgainAndRestartsTheWaves) {
  ll::Ref<PlayerField> first = world.FindFirst<PlayerField>();
  first->GetDamage(60);  // the top line falls
  EXPECT_FLOAT_EQ(runner->moveWall->Position().y, -3);
  world.Step(0.5);
  runner->restartButton->onClick.Invoke();
  world.Step(0.1);
  EXPECT_FALSE(first);
  auto fields = world.FindAll<PlayerField>();
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_EQ(fields[0]->nowTop, 0);
  EXPECT_FLOAT_EQ(runner->moveWall->Position().y, -2);
  EXPECT_NEAR(runner->bossSpawner->time, 0.1, 1e-5);
  EXPECT_EQ(Entered("Phase0"), 2);
}

TEST_F(BossSideOfAStage, AnEndedStageKeepsSendingWavesUntilItStartsAgain) {
  // The fixture's waves are due at 1, 6 and 11 s (its boss only at 100000 s); its clock runs out
  // at 10 s, and the next start comes 2 s later: the wave due at 11 s still enters the ended stage.
  for (int i = 0; i < 118; ++i) world.Step(0.1);
  ASSERT_EQ(Traced(R"("message":"Game End")"), 1);
  EXPECT_EQ(Traced("번째 웨이브 시작"), 3);
  EXPECT_TRUE(runner->bossSpawner->IsWaving);
  for (int i = 0; i < 3; ++i) world.Step(0.1);
  ASSERT_EQ(Traced(R"("message":"Game Start")"), 2);
  EXPECT_LT(runner->bossSpawner->time, 1);  // counted from the new start, not from the old one
}

}  // namespace
