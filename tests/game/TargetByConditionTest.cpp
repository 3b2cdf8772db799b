// The registry's pick of a player unit for targeted boss skills.
#include <gtest/gtest.h>

#include <set>

#include "Scripts/Entity/Unit.h"
#include "Scripts/Managers/EntityManager.h"
#include "platform/core/World.h"

namespace {

// Registers bare units with a grade and a team, then asks the registry for a player unit by
// condition. Registration order matters, because it settles ties between equal grades. The
// registry is static while the units belong to each test's world, so it is initialised again
// before every test; otherwise it could still hold units of a world that is gone.
class TargetPick : public ::testing::Test {
 protected:
  void SetUp() override { EntityManager::Init(); }
  Unit& AddUnit(int grade, Team team = Team::Player) {
    auto& unit = world.CreateObject("unit" + std::to_string(grade)).AddComponent<Unit>();
    unit.grade = grade;
    unit._team = team;
    EntityManager::AddEntity(unit);
    return unit;
  }
  ll::World world;
};

TEST_F(TargetPick, GradeRanksWithTiesToTheEarliestRegistered) {
  AddUnit(9, Team::Enemy);  // not the player's: never a candidate
  auto& three = AddUnit(3);
  auto& firstOne = AddUnit(1);
  AddUnit(1);
  AddUnit(2);
  EXPECT_EQ(EntityManager::GetEntityByCondition(TargetCondition::Weekest), &firstOne);
  EXPECT_EQ(EntityManager::GetEntityByCondition(TargetCondition::Strongest), &three);
  // A condition outside the enum gives no target, even though candidates exist.
  EXPECT_EQ(EntityManager::GetEntityByCondition(static_cast<TargetCondition>(7)), nullptr);
}

TEST_F(TargetPick, RandomDrawsAmongTheCandidatesOnly) {
  auto& only = AddUnit(4);
  EXPECT_EQ(EntityManager::GetEntityByCondition(TargetCondition::Random), &only);
  auto& second = AddUnit(5);
  AddUnit(6, Team::Enemy);
  std::set<Entity*> seen;
  // With two equally likely candidates, 200 draws practically cannot miss one, so the exact
  // comparison checks both that each can be drawn and that the enemy never is.
  for (int i = 0; i < 200; ++i) seen.insert(EntityManager::GetEntityByCondition(TargetCondition::Random));
  EXPECT_EQ(seen, (std::set<Entity*>{&only, &second}));
}

TEST_F(TargetPick, NoPlayerUnitMeansNoTarget) {
  AddUnit(2, Team::Enemy);
  for (auto c : {TargetCondition::Strongest, TargetCondition::Weekest, TargetCondition::Random})
    EXPECT_EQ(EntityManager::GetEntityByCondition(c), nullptr);
}

}  // namespace
