// Damage, the health displays, hit feedback and the death sequence.
#include <gtest/gtest.h>

#include "Scripts/Managers/EntityManager.h"
#include "tests/units/UnitFixture.h"

namespace units_test {
namespace {

class UnitsHealth : public UnitWorld {
 protected:
  /// A unit with 10 health that stands still: no enemy to walk to.
  Unit& Unit10() {
    Load({{"u/sword.json", UnitRecord(R"("Damage": 1, "Range": 1, "Recovery": 1)")}});
    return SpawnUnit("u/sword");
  }
  ll::GameObject& Bar(Unit& unit) { return unit.hp->hpSlider->Object(); }
};

TEST_F(UnitsHealth, HitsLowerHealthAndOnlyHitsThatLeaveItAliveGiveFeedback) {
  struct Case {
    float damage;
    float hp;
    bool dead;
    float slider;
  };
  for (const Case& c : std::vector<Case>{{4, 6, false, 0.6f}, {10, 0, true, 0}, {25, -15, true, 0}}) {
    SCOPED_TRACE(c.damage);
    Unit& unit = Unit10();
    unit.GetDamage(c.damage, {3, 4, 0});
    EXPECT_FLOAT_EQ(unit.hp->hp, c.hp);
    EXPECT_EQ(unit.hp->IsDead(), c.dead);
    EXPECT_FLOAT_EQ(unit.hp->hpSlider->value, c.slider);  // overkill reads as empty
    EXPECT_TRUE(Bar(unit).ActiveSelf());
    EXPECT_EQ(SoundsPlayed("Hurt"), c.dead ? 0 : 1);
    auto spawns = Traced("spawn");
    if (c.dead) {
      EXPECT_EQ(Spawned("fx/Hit"), 0);
    } else {
      ASSERT_EQ(spawns.back()["template"], "fx/Hit");
      EXPECT_EQ(spawns.back()["position"], (nlohmann::json{3.0, 4.0, 0.0}));
    }
  }
}

TEST_F(UnitsHealth, ADeadCombatantKeepsLosingHealthWithoutFeedback) {
  Unit& unit = Unit10();
  unit.GetDamage(12);
  unit.GetDamage(5);
  unit.GetDamage(0);
  EXPECT_FLOAT_EQ(unit.hp->hp, -7);
  EXPECT_TRUE(unit.hp->IsDead());
  EXPECT_EQ(SoundsPlayed("Hurt"), 0);
  EXPECT_EQ(Spawned("fx/Hit"), 0);
}

TEST_F(UnitsHealth, TheBarShowsOnlyBelowFullHealth) {
  Unit& unit = Unit10();
  EXPECT_FALSE(Bar(unit).ActiveSelf());
  EXPECT_FLOAT_EQ(unit.hp->hpSlider->value, 1);
  unit.GetDamage(0);
  EXPECT_FALSE(Bar(unit).ActiveSelf());
  unit.GetDamage(1);  // at the Hp's own position
  EXPECT_TRUE(Bar(unit).ActiveSelf());
  EXPECT_FLOAT_EQ(unit.hp->hpSlider->value, 0.9f);
  EXPECT_EQ(Traced("spawn").back()["position"], (nlohmann::json{0.0, 0.5, 0.0}));
  unit.GetDamage(1);
  EXPECT_TRUE(Bar(unit).ActiveSelf());
  // A fresh initialisation is at full health again, bar hidden and alive.
  unit.GetDamage(20);
  unit.Init(Team::Player, Record("u/sword"), Line());
  EXPECT_FALSE(unit.hp->IsDead());
  EXPECT_FLOAT_EQ(unit.hp->hp, 10);
  EXPECT_FALSE(Bar(unit).ActiveSelf());
}

TEST_F(UnitsHealth, FieldModeTellsItsListenerTheUnclampedFraction) {
  Load({});
  HpData data{.MaxHp = 40};
  auto& hp = world->CreateObject("Field").AddComponent<Hp>();
  std::vector<float> heard;
  hp.Init(data, [&](float fraction) { heard.push_back(fraction); });
  EXPECT_EQ(heard, (std::vector<float>{1}));
  hp.Damaged(10);
  hp.Damaged(50);
  EXPECT_EQ(heard, (std::vector<float>{1, 0.75f, -0.5f}));
}

TEST_F(UnitsHealth, DeathLeavesTheRegistryThenPlaysDeadWaitsAndBuries) {
  Unit& unit = Unit10();
  ll::Ref<Unit> body = &unit;
  Run(1);
  ASSERT_EQ(EntityManager::Entities().size(), 1u);  // its first frame added no second entry
  unit.GetDamage(10);
  Run(1);
  EXPECT_TRUE(EntityManager::Entities().empty());
  EXPECT_EQ(StateEntries("Dead", "/Body"), 1);
  std::int64_t diedAt = world->Time().frame;
  world->SetTimeScale(0);  // a paused game holds the wait
  Run(60);
  EXPECT_TRUE(body);
  world->SetTimeScale(1);
  Run(40);
  ASSERT_FALSE(body);
  auto gone = Traced("destroy");
  ASSERT_EQ(gone.size(), 1u);
  EXPECT_EQ(gone[0]["object"], "Unit");
  EXPECT_NEAR(gone[0]["frame"].get<std::int64_t>() - diedAt - 60, 30, 1);  // DeadDelay 0.5 s of scaled time
  EXPECT_EQ(SoundsPlayed("Dead"), 1);
  auto buried = Traced("spawn").back();
  EXPECT_EQ(buried["template"], "fx/Gone");
  EXPECT_EQ(buried["frame"], gone[0]["frame"]);
}

TEST_F(UnitsHealth, WithoutAnAnimatorTheDeathStillEndsInEffectSoundAndRemoval) {
  Load({});
  auto& enemy = PlaceEnemy({2, 5, 0}, 1);
  ASSERT_FALSE(enemy.animator);
  enemy.hpData.DeadEffectType = EffectType::DeadP;
  ll::Ref<FixtureEnemy> body = &enemy;
  Run(1);
  enemy.TestDead(enemy);  // the hand-made death, the same as the logic step's
  EXPECT_TRUE(EntityManager::Entities().empty());
  enemy.Object().SetPosition({4, 6, 0});  // the effect plays where the body is at the end
  Run(40);
  EXPECT_FALSE(body);
  EXPECT_EQ(SoundsPlayed("Dead"), 1);
  EXPECT_EQ(Traced("spawn").back()["position"], (nlohmann::json{4.0, 6.0, 0.0}));
}

TEST_F(UnitsHealth, ABodyRemovedDuringItsDeathGivesNoEffectOrSound) {
  Unit& unit = Unit10();
  ll::Ref<Unit> body = &unit;
  Run(1);
  unit.GetDamage(10);
  Run(5);
  EntityManager::Init();  // the next stage starts
  Run(60);
  EXPECT_FALSE(body);
  EXPECT_EQ(SoundsPlayed("Dead"), 0);
  EXPECT_EQ(Spawned("fx/Gone"), 0);
}

}  // namespace
}  // namespace units_test
