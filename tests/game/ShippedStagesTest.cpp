// The shipped stage ramp: long enough to be a game, never shorter from one stage to the next, with
// stages that bring bosses together, and bosses that between them show the player every kind of skill.
// Bosses share the one health bar, so a stage brings each of them once and keeps them apart, and the
// first stage does not open by striking the lane a newcomer has not yet learnt to leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "Scripts/Data/BossData.h"
#include "Scripts/Data/StageEntityData.h"
#include "Scripts/Entity/BossMove.h"
#include "Scripts/EntitySpawner.h"
#include "Scripts/Merge/CellPads.h"
#include "Scripts/Patturn/AttackPosition.h"
#include "Scripts/Patturn/TargetPosition.h"
#include "app/Session.h"
#include "platform/physics/CircleCollider.h"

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

  /// Every boss the stage sends before its fight time runs out, the last wave's repeats included.
  static std::vector<const BossData*> SentWithinTheFight(const StageEntityInfo& stage) {
    const StageWaveInfo& waves = stage.stageWaveData->GetData();
    std::vector<const BossData*> sent;
    auto send = [&](const WaveInfo& wave) {
      for (const WaveEntity& entity : wave.waveEntity)
        for (int i = 0; i < entity.spawnCount; ++i) sent.push_back(entity.bossData);
    };
    for (const WaveInfo& wave : waves.wave)
      if (wave.delayTime < stage.FightTime) send(wave);
    const WaveInfo& last = waves.wave.back();
    for (float at = last.delayTime + waves.LastRepeatCooldown; at < stage.FightTime; at += waves.LastRepeatCooldown)
      send(last);
    return sent;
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

// Two of one record would glide to the same spots; bosses of different records stand at their own
// offsets, far enough apart that neither covers the other's middle.
TEST_F(ShippedStages, EachBossComesOnceAStageAndBossesThatMeetStandApart) {
  ll::World world;
  world.SetContent(db.get());
  struct Stand {
    ll::Vec3 offset;
    float radius;
  };
  auto standOf = [&](const BossData& boss) {
    ll::GameObject& body = world.Instantiate(*boss.VisualData.fab);
    const BossMove* move = body.GetComponent<BossMove>();
    const ll::CircleCollider* collider = body.GetComponent<ll::CircleCollider>();
    EXPECT_TRUE(move && collider);
    return Stand{move ? move->attackoffset : ll::Vec3{}, collider ? collider->radius * boss.Scale : 0};
  };
  for (const StageEntityInfo& stage : catalogue->StageInfos()) {
    SCOPED_TRACE(stage.Stage);
    const std::vector<const BossData*> sent = SentWithinTheFight(stage);
    const std::set<const BossData*> distinct(sent.begin(), sent.end());
    EXPECT_EQ(distinct.size(), sent.size());
    for (auto a = distinct.begin(); a != distinct.end(); ++a)
      for (auto b = std::next(a); b != distinct.end(); ++b) {
        const Stand one = standOf(**a), other = standOf(**b);
        const float apart = std::hypot(one.offset.x - other.offset.x, one.offset.y - other.offset.y);
        EXPECT_GE(apart, std::max(one.radius, other.radius));
      }
  }
}

// The first stages teach one boss; company comes from the fourth on.
TEST_F(ShippedStages, TheFirstThreeFaceOneBossUntilTheirClockRunsOut) {
  for (int number = 1; number <= 3; ++number) {
    SCOPED_TRACE(number);
    const StageEntityInfo* stage = catalogue->GetData(number);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(SentWithinTheFight(*stage).size(), 1u);
  }
}

// A newcomer buys onto the pad the game starts on and does not yet move cells: the first stage's
// opening skill strikes elsewhere, so the first lesson is the merge, the second the marks.
TEST_F(ShippedStages, TheFirstStagesOpeningSkillSparesTheLaneOfThePadTheGameStartsOn) {
  ll::World world;
  world.SetContent(db.get());
  ASSERT_TRUE(world.InstantiateScene("Game"));
  const CellPads* pads = world.FindFirst<CellPads>();
  const EntitySpawner* lanes = world.FindFirst<EntitySpawner>();
  const AttackPosition* marks = world.FindFirst<AttackPosition>();
  ASSERT_TRUE(pads && lanes && marks);
  ASSERT_LT(static_cast<std::size_t>(pads->SelectPadIdx()), lanes->spawnPoints.size());
  const float laneX = lanes->spawnPoints[pads->SelectPadIdx()]->Position().x;

  const StageEntityInfo* first = catalogue->GetData(1);
  ASSERT_NE(first, nullptr);
  const WaveEntity& opener = first->stageWaveData->GetData().wave.front().waveEntity.front();
  const SkillAttackData& skill = opener.bossData->PhaseDatas.front().ActionDatas.front().skillAttackData;
  if (skill.actionType != ActionType::Range) return;  // a targeted strike follows a unit, not a lane
  ASSERT_TRUE(skill.rangeAttackData);
  const float half = skill.rangeShape == RangeShape::Rect ? skill.size.x / 2 : skill.range / 2;
  for (int index : skill.rangeAttackData->indexes) {
    ASSERT_LT(static_cast<std::size_t>(index), marks->transforms.size());
    const float x = marks->transforms[index]->Object().Position().x;
    EXPECT_GT(std::abs(laneX - x), half + lanes->spawnRange) << "target position " << index;
  }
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
