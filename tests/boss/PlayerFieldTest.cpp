// The wall of lines: one collapse per change of health, the moving wall and the rows following the
// top line, and the loss when the last line falls.
#include <gtest/gtest.h>

#include <algorithm>

#include "Scripts/Managers/EntityManager.h"
#include "tests/boss/BossFixture.h"

namespace boss_test {
namespace {

class Field : public BossWorld {
 protected:
  /// A stage whose field has the collapse thresholds `thresholds` (for its three lines).
  PlayerField& Build(const std::string& thresholds) {
    Load({{"d/field.json", R"({"kind": "PlayerFieldData", "hpData": {"MaxHp": 100}, "collapseLine": [)" + thresholds + "]}"}});
    StartStage();
    return BossWorld::Field();
  }
  std::vector<int> TopsSeen() const {
    std::vector<int> tops;
    for (auto* position : world->FindAll<TargetPosition>()) tops.push_back(position->nowTop);
    return tops;
  }
};

TEST_F(Field, StandsBuiltAndRegisteredWithTheWallAtItsTopLine) {
  PlayerField& field = Build("0.75, 0.5, 0.25");
  EXPECT_EQ(field.nowTop, 0);
  EXPECT_EQ(field._team, Team::Player);
  EXPECT_TRUE(EntityManager::ExistEntity(field));
  EXPECT_EQ(field.Object().Parent(), &Only<PlayerFieldSpawner>().Object());
  EXPECT_EQ(Wall().Position(), (ll::Vec3{5, -2, 0}));  // only its height follows the line
  for (const char* line : {"Line0", "Line1", "Line2"})
    EXPECT_EQ(States(line), std::vector<std::string>{"Construct"}) << line;
}

TEST_F(Field, EachChangeOfHealthCollapsesAtMostOneLine) {
  struct Case {
    const char* what;
    std::vector<float> hits;
    int top;
    float wallY;
  };
  for (const Case& c : std::vector<Case>{
           {"just above the threshold", {24}, 0, -2},
           {"exactly at the threshold", {25}, 1, -3},
           {"one hit through three thresholds", {90}, 1, -3},
           {"the overdue lines go one per hit, however small", {90, 0.5f, 0.5f}, 3, -4},
           {"a hit of 0 is a change of health too", {55, 0}, 2, -4},
       }) {
    PlayerField& field = Build("0.75, 0.5, 0.25");
    for (float damage : c.hits) field.GetDamage(damage);
    EXPECT_EQ(field.nowTop, c.top) << c.what;
    EXPECT_EQ(TopsSeen(), std::vector<int>(3, c.top)) << c.what;
    EXPECT_FLOAT_EQ(Wall().Position().y, c.wallY) << c.what;
  }
}

TEST_F(Field, TheLastCollapseLosesTheStageAndLeavesTheWallWhereItStood) {
  PlayerField& field = Build("0.75, 0.5, 0.25");
  field.GetDamage(80);
  field.GetDamage(1);
  EXPECT_FALSE(EntityManager::IsEnd());
  field.GetDamage(1);
  EXPECT_TRUE(EntityManager::IsEnd());
  EXPECT_TRUE(EntityManager::IsLose());
  EXPECT_EQ(TopsSeen(), std::vector<int>(3, 3));  // the number of lines
  EXPECT_FLOAT_EQ(Wall().Position().y, -4);
  // Blows after the fall find nothing left to collapse and read no threshold.
  field.GetDamage(5);
  EXPECT_EQ(field.nowTop, 3);
  EXPECT_EQ(States("Line2"), (std::vector<std::string>{"Construct", "Collapse"}));
}

TEST_F(Field, HealthAtZeroWithLinesStandingEndsNothingUntilTheLastLineFalls) {
  PlayerField& field = Build("0.75, 0.5, 0.25");
  field.GetDamage(100);
  EXPECT_EQ(field.nowTop, 1);
  EXPECT_TRUE(field.hp->IsDead());
  Run(3);  // its logic step does nothing about it
  EXPECT_FALSE(EntityManager::IsEnd());
  EXPECT_TRUE(EntityManager::ExistEntity(field));
  field.GetDamage(0);
  EXPECT_EQ(field.nowTop, 2);
  EXPECT_FALSE(EntityManager::IsEnd());
  field.GetDamage(0);
  EXPECT_TRUE(EntityManager::IsEnd());
}

TEST_F(Field, AFirstThresholdOfOneCollapsesTheTopLineWhileTheFieldIsBuilt) {
  PlayerField& field = Build("1, 0.5, 0.25");
  EXPECT_EQ(field.nowTop, 1);
  // The listener's call with 1 comes before the lines are built, so line 0 is built over its collapse.
  EXPECT_EQ(States("Line0"), (std::vector<std::string>{"Collapse", "Construct"}));
  EXPECT_FLOAT_EQ(Wall().Position().y, -3);
  EXPECT_EQ(TopsSeen(), std::vector<int>(3, 1));
}

TEST_F(Field, AOneLineFieldThatFallsWhileBuiltLosesAtOnceAndLeavesTheWallAlone) {
  Load({{"t/Field.json", R"({"kind": "Template", "name": "Field", "id": "f", "components": [
           {"type": "PlayerField", "hp": "#f", "playerFieldData": [{"y": -2, "animator": "#l0"}]}, {"type": "Hp"}],
         "children": [{"name": "Line0", "id": "l0", "components": [{"type": "Animator", "controller": "anim/line"}]}]})"},
        {"d/field.json", R"({"kind": "PlayerFieldData", "hpData": {"MaxHp": 100}, "collapseLine": [1]})"}});
  StartStage();
  EXPECT_EQ(BossWorld::Field().nowTop, 1);
  EXPECT_TRUE(EntityManager::IsEnd());
  EXPECT_EQ(Wall().Position(), (ll::Vec3{5, -9, 0}));
}

TEST_F(Field, AStageStartReplacesTheFieldAndItsRows) {
  PlayerField& first = Build("0.75, 0.5, 0.25");
  ll::Ref<PlayerField> old = &first;
  first.GetDamage(30);
  StartStage();
  Run(1);
  EXPECT_FALSE(old);
  EXPECT_EQ(BossWorld::Field().nowTop, 0);
  EXPECT_EQ(TopsSeen(), std::vector<int>(3, 0));
  EXPECT_FLOAT_EQ(Wall().Position().y, -2);
}

TEST_F(Field, AThresholdListShorterThanTheLinesIsLoggedNotRead) {
  Load({});
  PlayerFieldData record = *db->Get<PlayerFieldData>("d/field");  // the check refuses it; the field must not trust it
  record.collapseLine = {0.75f};
  EntityManager::Init();
  Only<PlayerFieldSpawner>().SpawnPlayerField(record, Only<AttackPosition>(), Wall());
  PlayerField& field = BossWorld::Field();
  field.GetDamage(30);
  field.GetDamage(30);
  EXPECT_EQ(field.nowTop, 1);
  EXPECT_NE(std::find(errorLines.begin(), errorLines.end(), "PlayerField.UpdateState() : collapseLine has no entry for line 1"),
            errorLines.end());
}

TEST_F(Field, AFieldWithoutLinesIsLoggedAndStandsThroughEveryHit) {
  Load({});
  EntityManager::Init();
  // The check refuses a template without lines; the field must not trust it.
  auto& field = *world->Instantiate(*db->Get<ll::ObjectTree>("t/Field")).GetComponent<PlayerField>();
  field.playerFieldData.clear();
  field.Init(*db->Get<PlayerFieldData>("d/field"), Wall(), Only<AttackPosition>());
  field.GetDamage(90);
  field.GetDamage(20);
  EXPECT_EQ(field.nowTop, 0);
  EXPECT_FALSE(EntityManager::IsEnd());
  EXPECT_EQ(Wall().Position(), (ll::Vec3{5, -9, 0}));
  EXPECT_EQ(std::count(errorLines.begin(), errorLines.end(), "PlayerField.Init() : the field has no line"), 1);
}

}  // namespace
}  // namespace boss_test
