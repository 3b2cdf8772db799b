// The shipped unit kinds are complete: every part the code reaches is there, each attack state
// lands exactly one hit before the next attack can restart it, and grades chain upwards.
#include <gtest/gtest.h>

#include "Scripts/Data/EntityData.h"
#include "Scripts/Entity/Projectile.h"
#include "Scripts/Entity/Unit.h"
#include "Scripts/EntitySpawner.h"
#include "app/Session.h"
#include "platform/anim/AnimationController.h"
#include "platform/content/ObjectTree.h"

namespace {

class UnitsShippedContent : public ::testing::Test {
 protected:
  void SetUp() override {
    db = lastline::LoadContent(LASTLINE_SHIPPED_CONTENT, errors);
    ASSERT_FALSE(errors.HasErrors()) << errors.All().front().ToString();
    world.SetContent(db.get());
    // Keeps just the unit records; other EntityData entries need not have the parts checked below.
    for (const ll::AssetEntry* entry : db->AllOf<EntityData>())
      if (entry->id.starts_with("units/")) records.push_back(entry);
  }
  ll::ContentErrors errors;
  std::unique_ptr<ll::ContentDb> db;
  // Declared after db so that it is destroyed first: its objects point into the content.
  ll::World world;
  std::vector<const ll::AssetEntry*> records;
};

// Counts the events that call "Attack", each of which is one hit per pass through the state.
int AttackCalls(const ll::AnimationState& state) {
  int calls = 0;
  for (auto& event : state.events) calls += event.call == "Attack";
  return calls;
}

TEST_F(UnitsShippedContent, EveryKindHasWhatItsUnitNeeds) {
  // Without a minimum, content that lost its unit records would pass, as the loop would have
  // nothing to check.
  ASSERT_GE(records.size(), 6u);  // three kinds, two grades or more each
  for (const ll::AssetEntry* entry : records) {
    SCOPED_TRACE(entry->id);
    // The cast holds because records is filled from AllOf<EntityData> alone.
    const auto& data = *static_cast<const EntityData*>(entry->value.get());
    ASSERT_NE(data.visualData.fab, nullptr);
    EXPECT_NE(data.visualData.faceImageFab, nullptr);
    EXPECT_GT(data.hpData.MaxHp, 0);
    EXPECT_GT(data.spawnCount, 0);
    EXPECT_GT(data.spawnCooldown, 0);
    EXPECT_GT(data.scale, 0);
    Unit* unit = world.Instantiate(*data.visualData.fab).GetComponent<Unit>();
    ASSERT_NE(unit, nullptr);
    // Fatal, unlike the plain value checks, because the lines below follow these references.
    ASSERT_TRUE(unit->attacker && unit->move && unit->sizeObj && unit->col && unit->hp && unit->animator);
    EXPECT_TRUE(unit->hp->hpSlider);
    const ll::AnimationController& body = *unit->animator->controller;
    EXPECT_NE(body.Find("Run"), nullptr);
    EXPECT_NE(body.Find("Dead"), nullptr);
    ASSERT_TRUE(unit->attacker->_weaponAnimator);
    // Animation events call the operation on the animator's own object.
    EXPECT_EQ(&unit->attacker->_weaponAnimator->Object(), &unit->attacker->Object());
    const ll::AnimationState* attack = unit->attacker->_weaponAnimator->controller->Find("Attack");
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(AttackCalls(*attack), 1);
    // A looping state would call the attack again on each pass, giving more than one hit per
    // attack.
    EXPECT_FALSE(attack->loop);
    // Event times are fractions of the state's length: a time of 0.5 in a state 0.4 long means a
    // hit after 0.2.
    float hitAfter = attack->events.front().time * attack->length;
    EXPECT_LT(hitAfter, data.attackerData.Recovery);  // else the next attack restarts it first
    if (data.attackerData.Projectile) {
      auto& shot = world.Instantiate(*data.attackerData.Projectile);
      EXPECT_NE(shot.GetComponent<Projectile>(), nullptr);
    }
    // The top grade has no next record and ends the chain. Any other must lead to the same entity
    // type exactly one grade up, so a skipped grade fails here.
    if (const EntityData* next = data.nextGradeEntityData) {
      EXPECT_EQ(next->entityType, data.entityType);
      EXPECT_EQ(next->cellGrade, data.cellGrade + 1);
    }
  }
}

// A merge takes two cells and gives one with a fresh wait: the squad it sends must beat the two
// it replaces in damage and in health, or merging is a trap.
TEST_F(UnitsShippedContent, EachGradesSquadOutfightsTwoOfTheGradeBelow) {
  auto damagePerSecond = [](const EntityData& d) { return d.attackerData.Damage * d.spawnCount / d.attackerData.Recovery; };
  auto health = [](const EntityData& d) { return d.hpData.MaxHp * d.spawnCount; };
  int merges = 0;
  for (const ll::AssetEntry* entry : records) {
    const auto& data = *static_cast<const EntityData*>(entry->value.get());
    const EntityData* next = data.nextGradeEntityData;
    if (!next) continue;
    SCOPED_TRACE(entry->id);
    ++merges;
    EXPECT_GT(damagePerSecond(*next), 2 * damagePerSecond(data));
    EXPECT_GT(health(*next), 2 * health(data));
  }
  EXPECT_GT(merges, 0);
}

TEST_F(UnitsShippedContent, TheGameScenesUnitSpawnerHasItsLanesAndLine) {
  world.SetContent(db.get());
  ASSERT_TRUE(world.InstantiateScene("Game"));
  auto* spawner = world.FindFirst<EntitySpawner>();
  ASSERT_NE(spawner, nullptr);
  EXPECT_TRUE(spawner->targetWall);
  // An empty list would let the loop below pass without checking a lane.
  ASSERT_FALSE(spawner->spawnPoints.empty());
  for (auto& lane : spawner->spawnPoints) {
    ASSERT_TRUE(lane);
    EXPECT_LT(lane->Position().y, spawner->targetWall->Position().y);  // units walk up to the line
  }
}

}  // namespace
