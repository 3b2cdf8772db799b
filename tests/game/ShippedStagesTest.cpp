// The shipped stage ramp: long enough to be a game, never shorter from one stage to the next, with
// stages that bring bosses together, and bosses that between them show the player every kind of skill.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Scripts/Data/BossData.h"
#include "Scripts/Data/StageEntityData.h"
#include "app/Session.h"

namespace {

class ShippedStages : public ::testing::Test {
 protected:
  void SetUp() override {
    db = lastline::LoadContent(LASTLINE_SHIPPED_CONTENT, errors);
    ASSERT_FALSE(errors.HasErrors()) << errors.All().front().ToString();
    catalogue = db->Get<StageEntityData>("data/stages/StageCatalogue");
    ASSERT_NE(catalogue, nullptr);
  }
  /// The most bosses one wave of the stage sends together, and how many its waves send in all
  /// before the last one repeats.
  static std::pair<int, int> BossesSent(const StageEntityInfo& stage) {
    int most = 0, all = 0;
    for (const WaveInfo& wave : stage.stageWaveData->GetData().wave) {
      int count = 0;
      for (const WaveEntity& entity : wave.waveEntity) count += entity.spawnCount;
      most = std::max(most, count);
      all += count;
    }
    return {most, all};
  }

  ll::ContentErrors errors;
  std::unique_ptr<ll::ContentDb> db;
  const StageEntityData* catalogue = nullptr;
};

TEST_F(ShippedStages, TenOrMoreRunInOrderWithFightsThatNeverShortenAndLaterOnesBringBossesInCompany) {
  const int last = catalogue->GetMaxStage();
  ASSERT_GE(last, 10);
  float fightTime = 0;
  std::set<const BossData*> met;
  int mostTogether = 0;
  for (int number = 1; number <= last; ++number) {
    SCOPED_TRACE(number);
    const StageEntityInfo* stage = catalogue->GetData(number);
    ASSERT_NE(stage, nullptr);
    EXPECT_GE(stage->FightTime, fightTime);
    fightTime = stage->FightTime;
    for (const WaveInfo& wave : stage->stageWaveData->GetData().wave)
      for (const WaveEntity& entity : wave.waveEntity) met.insert(entity.bossData);
    // The first stages bring one boss each; from the middle on bosses come in company.
    auto [together, sent] = BossesSent(*stage);
    if (number <= 3) {
      EXPECT_EQ(sent, 1);
    }
    if (number > last / 2) {
      EXPECT_GE(sent, 2);
    }
    mostTogether = std::max(mostTogether, together);
  }
  EXPECT_GE(met.size(), 3u);
  EXPECT_GE(mostTogether, 2);
}

TEST_F(ShippedStages, TheirBossesChangeSkillsOverTwoOrThreePhasesAndShowEveryIconAndAttack) {
  std::set<SkillIconType> icons;
  std::set<ActionAnimationType> animations;
  std::set<TargetCondition> conditions;
  for (const StageEntityInfo& stage : catalogue->StageInfos())
    for (const WaveInfo& wave : stage.stageWaveData->GetData().wave)
      for (const WaveEntity& entity : wave.waveEntity) {
        const BossData& boss = *entity.bossData;
        EXPECT_GE(boss.PhaseDatas.size(), 2u);
        EXPECT_LE(boss.PhaseDatas.size(), 3u);
        for (const PhaseData& phase : boss.PhaseDatas)
          for (const ActionData& action : phase.ActionDatas) {
            const SkillAttackData& skill = action.skillAttackData;
            icons.insert(skill.skillIconType);
            animations.insert(skill.actionAnimationType);
            if (skill.actionType == ActionType::Target && skill.targetAttackData)
              conditions.insert(skill.targetAttackData->targetCondition);
          }
      }
  for (auto [name, value] : EnumEntries(SkillIconType{})) {
    if (value != static_cast<int>(SkillIconType::None)) {
      EXPECT_TRUE(icons.contains(static_cast<SkillIconType>(value))) << name;
    }
  }
  // None is the normal attack's; every skill names an attack of its own.
  for (auto [name, value] : EnumEntries(ActionAnimationType{})) {
    if (value != static_cast<int>(ActionAnimationType::None)) {
      EXPECT_TRUE(animations.contains(static_cast<ActionAnimationType>(value))) << name;
    }
  }
  EXPECT_FALSE(animations.contains(ActionAnimationType::None));
  EXPECT_TRUE(conditions.contains(TargetCondition::Strongest));
  EXPECT_TRUE(conditions.contains(TargetCondition::Weekest));
}

}  // namespace
