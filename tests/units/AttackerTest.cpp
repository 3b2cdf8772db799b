// Target choice, range, the attack rhythm, facing and aim, knockback, and the three kinds of hit.
#include <gtest/gtest.h>

#include <cmath>

#include "Scripts/Managers/EntityManager.h"
#include "tests/units/UnitFixture.h"

namespace units_test {
namespace {

// These tests read most results from the recorded trace, which tells in which frame something
// happened and not just the final state.
class UnitsAttack : public UnitWorld {
 protected:
  /// Frames (counted from 1) in which the weapon entered "Attack".
  std::vector<std::int64_t> AttackFrames() {
    std::vector<std::int64_t> frames;
    for (auto& e : Traced("anim"))
      if (e["state"] == "Attack") frames.push_back(e["frame"].get<std::int64_t>());
    return frames;
  }
  /// Positions of the hurt effects, which is where hits landed.
  std::vector<ll::Vec3> HitPoints() {
    std::vector<ll::Vec3> points;
    for (auto& e : Traced("spawn"))
      if (e["template"] == "fx/Hit") points.push_back({e["position"][0], e["position"][1], e["position"][2]});
    return points;
  }
};

// Height is compared with its sign and not as a distance, so an enemy 5 below wins over one 1
// above. Sideways distance plays no part.
TEST_F(UnitsAttack, NearestBySignedHeightWithTiesToTheEarlierEntry) {
  struct Case {
    const char* what;
    std::vector<ll::Vec3> enemies;  // registered in this order
    std::size_t chosen;
  };
  const std::vector<Case> cases = {
      {"a tie keeps the earlier registration", {{2, 14, 0}, {-2, 14, 0}}, 0},
      {"the lower of two above", {{0, 20, 0}, {0, 12, 0}}, 1},
      {"one below beats one just above", {{0, 1, 0}, {0, -5, 0}}, 1},
      {"of two below, the lower", {{0, -1, 0}, {0, -3, 0}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Loading again in each pass gives the case a fresh world, so enemies of the previous case
    // cannot be chosen.
    Load({{"u/sword.json", UnitRecord(R"("Damage": 1, "Range": 1, "Recovery": 1)")}});
    std::vector<FixtureEnemy*> enemies;
    for (ll::Vec3 p : c.enemies) enemies.push_back(&PlaceEnemy(p));
    Unit& unit = SpawnUnit("u/sword");
    Run(10);
    ll::GameObject* expected = &enemies[c.chosen]->Object();
    EXPECT_EQ(unit.attacker->nearestTarget.TryGet(), expected);
    EXPECT_EQ(unit.move->_target.TryGet(), expected);
    EXPECT_FLOAT_EQ(unit.Object().Position().x, 0);  // walking never goes sideways
  }
}

// Follows one target through death, the wait before removal, an empty field and the arrival of a
// new enemy. Leaving the registry must not make the unit drop a target that still exists.
TEST_F(UnitsAttack, TheOnlyEnemyDyingStaysTheTargetUntilItIsGone) {
  Load({{"u/sword.json", UnitRecord(R"("Damage": 3, "Range": 1, "Recovery": 0)")}});
  // With the line below it the unit is in range from the start and need not walk first.
  LineBelow();
  auto& enemy = PlaceEnemy({0, 14, 0}, 5);
  ll::Ref<FixtureEnemy> held = &enemy;
  Unit& unit = SpawnUnit("u/sword");
  Run(3);  // hits in frames 1 and 3: 5 → 2 → -1
  EXPECT_TRUE(enemy.hp->IsDead());
  Run(1);  // its logic step takes it out of the registry
  EXPECT_TRUE(EntityManager::AttackableEntities(Team::Player).empty());
  Run(20);  // still there for its 0.5 s: still the target, still hit
  EXPECT_EQ(unit.attacker->nearestTarget.TryGet(), &enemy.Object());
  // Recovery 0 gives an attack every second frame, so 20 frames bring 10 more hits of 3 and health
  // goes from -1 to -31.
  EXPECT_FLOAT_EQ(enemy.hp->hp, -1 - 3 * 10.f);  // every other frame
  EXPECT_EQ(SoundsPlayed("Hurt"), 1);  // only the first hit was felt
  // The body goes about 30 frames after frame 4, so by frame 44 the reference must be empty.
  Run(20);
  ASSERT_FALSE(held);
  EXPECT_FALSE(unit.attacker->nearestTarget);
  // These values are kept to show that the attack cycle stops where it is, neither running on nor
  // being reset. Exact comparison of the timer is right because nothing may be added to it.
  int attacks = StateEntries("Attack");
  bool attacking = unit.attacker->IsAttacking;
  float timer = unit.attacker->timer;
  ll::Vec3 at = unit.Object().Position();
  Run(30);  // nobody to fight: frozen
  EXPECT_EQ(StateEntries("Attack"), attacks);
  EXPECT_EQ(unit.attacker->IsAttacking, attacking);
  EXPECT_EQ(unit.attacker->timer, timer);
  EXPECT_EQ(unit.Object().Position(), at);

  auto& next = PlaceEnemy({1, 14, 0});
  // The frozen cycle must pick up again by itself: two frames are enough to choose the newcomer
  // and hit it.
  Run(2);
  EXPECT_EQ(unit.attacker->nearestTarget.TryGet(), &next.Object());
  EXPECT_LT(next.hp->hp, 1000);
}

// Range is measured to the line, not to the enemy, which is still 13.5 above the unit when the
// first attack starts. Range 0 has to work as well as 1.
TEST_F(UnitsAttack, ALineBelowTheUnitPutsItInRangeAtOnce) {
  for (const char* range : {"0", "1"}) {
    SCOPED_TRACE(range);
    Load({{"u/sword.json", UnitRecord(std::string(R"("Damage": 1, "Recovery": 1, "Range": )") + range)}});
    LineBelow();
    PlaceEnemy({0, 14, 0});
    Unit& unit = SpawnUnit("u/sword");
    Run(30);
    EXPECT_FLOAT_EQ(unit.Object().Position().y, 0.5f);
    EXPECT_FALSE(unit.move->isMove);
    EXPECT_EQ(AttackFrames().front(), 1);
  }
}

TEST_F(UnitsAttack, AttacksStartOneFrameAfterTheTimerPassesRecovery) {
  struct Case {
    const char* recovery;
    std::int64_t period;  // frames between attack starts at 1/60 s
  };
  // At 60 frames a second 0.11 s is 6.6 frames and 0.21 s is 12.6, which gives periods of 7 and
  // 13. Recovery 0 still takes two frames, one to end an attack and one to start the next.
  for (const Case& c : std::vector<Case>{{"0", 2}, {"0.11", 7}, {"0.21", 13}}) {
    SCOPED_TRACE(c.recovery);
    Load({{"u/sword.json", UnitRecord(std::string(R"("Damage": 1, "Range": 1, "Recovery": )") + c.recovery)}});
    LineBelow();
    PlaceEnemy({0, 14, 0});
    SpawnUnit("u/sword");
    Run(100);
    auto frames = AttackFrames();
    // Three starts give at least two gaps to compare, so a period that changes after the first
    // attack would be noticed.
    ASSERT_GE(frames.size(), 3u);
    EXPECT_EQ(frames[0], 1);
    for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i] - frames[i - 1], c.period) << i;
  }
}

TEST_F(UnitsAttack, FacesTheTargetSideAndAimsTheWeaponBetweenAttacks) {
  struct Case {
    float enemyX;
    float facing;
    int extraAngle;
  };
  // An enemy to the right mirrors the body and adds half a turn to the weapon angle. One straight
  // above counts as being on the left.
  for (const Case& c : std::vector<Case>{{5, -1, 180}, {-5, 1, 0}, {0, 1, 0}}) {
    SCOPED_TRACE(c.enemyX);
    // The long recovery leaves the weapon between attacks after its first swing, so 90 frames, or
    // 1.5 s, let the aim settle before it is measured.
    Load({{"u/sword.json", UnitRecord(R"("Damage": 1, "Range": 1, "Recovery": 5)")}});
    LineBelow();
    auto& enemy = PlaceEnemy({c.enemyX, 14, 0});
    Unit& unit = SpawnUnit("u/sword");
    Run(90);
    EXPECT_EQ(unit.move->Object().LocalScale(), (ll::Vec3{c.facing, 1, 1}));
    EXPECT_EQ(unit.move->LeftAdditionalAngle(), c.extraAngle);
    ll::Vec3 weapon = unit.attacker->Object().Position(), target = enemy.Object().Position();
    // The angle runs from the target to the weapon, converted from radians to degrees. The extra
    // half turn makes up for the mirrored body.
    float aim = std::atan2(weapon.y - target.y, weapon.x - target.x) * 57.29578f + static_cast<float>(c.extraAngle);
    float turned = unit.attacker->Object().Rotation().ZDegrees();
    // Angles that differ by full turns are the same direction: 270 and -90 differ by 360, and the
    // remainder of that is 0.
    EXPECT_NEAR(std::remainder(turned - aim, 360.f), 0, 0.5f);
  }
}

// The attack state and its timer must survive being pushed out of range: the unit walks back
// first, and only then does the timer move again.
TEST_F(UnitsAttack, KnockbackOutOfRangeFreezesTheCycleAndTheUnitWalksBack) {
  Load({{"u/sword.json", UnitRecord(R"("Damage": 1, "Range": 1, "Recovery": 1)")}});
  PlaceEnemy({0, 14, 0});
  Unit& unit = SpawnUnit("u/sword");
  Run(100);  // in range since frame 86, attacking
  ASSERT_TRUE(unit.attacker->IsAttacking);
  float timer = unit.attacker->timer;
  ASSERT_GT(timer, 0);
  int attacks = StateEntries("Attack");
  ll::Vec3 before = unit.Object().Position();

  unit.GetKnockback(ll::Vec2{0, -2});
  EXPECT_EQ(unit.Object().Position(), (before + ll::Vec3{0, -2, 0}));  // one jump, at once
  // This overload takes a direction and a distance. Together with the first push the unit is now 3
  // below where it stood.
  unit.GetKnockback(ll::Vec3{0, -1, 0}, 1);
  EXPECT_FLOAT_EQ(unit.Object().Position().y, before.y - 3);
  Run(1);
  EXPECT_TRUE(unit.move->isMove);
  EXPECT_NEAR(unit.Object().Position().y, before.y - 3 + 0.1f, 1e-4);
  EXPECT_TRUE(unit.attacker->IsAttacking);
  EXPECT_EQ(unit.attacker->timer, timer);

  // Starts at 1 because the single frame run above was already a step of the way back. The limit
  // of 100 ends the loop if the unit never arrives.
  int walked = 1;
  for (; unit.move->isMove && walked < 100; ++walked) Run(1);
  EXPECT_EQ(walked, 30);  // the 3 back at 0.1 a frame, then the frame that finds it in range
  EXPECT_GE(unit.Object().Position().y, kLineY - 1);
  // The cycle goes on from where it stopped.
  EXPECT_TRUE(unit.attacker->IsAttacking);
  // Just one frame's time has been added, by the frame that found the unit in range again, so the
  // walk itself cost the cycle nothing and started no new attack.
  EXPECT_NEAR(unit.attacker->timer, timer + kFrame, 1e-5);
  EXPECT_EQ(StateEntries("Attack"), attacks);
}

// A radius of zero or less means a single hit on the chosen target. Above zero, the team and the
// kind of object decide who in the circle is hurt.
TEST_F(UnitsAttack, RadiusAboveZeroHitsEveryOpposingEntityInTheCircle) {
  struct Case {
    const char* radius;
    bool neighbourHit;
  };
  for (const Case& c : std::vector<Case>{{"0", false}, {"-1", false}, {"2", true}}) {
    SCOPED_TRACE(c.radius);
    Load({{"u/spear.json", UnitRecord(std::string(R"("Damage": 3, "Range": 1, "Recovery": 1, "radius": )") + c.radius)}});
    LineBelow();
    auto& target = PlaceEnemy({0, 14, 0});
    // About 1.58 from the target, which is less than the radius of 2 in the last case.
    auto& neighbour = PlaceEnemy({1.5f, 14.5f, 0});
    auto& friendly = PlaceEnemy({-1, 14, 0});
    // Moved to the unit's own side after being placed, so it lies close to the target but must
    // keep its full 1000 health.
    friendly._team = Team::Player;
    auto& bystander = world->CreateObject("Rock");  // a collider that is no combatant
    bystander.SetPosition({0, 13.5f, 0});
    bystander.AddComponent<ll::CircleCollider>();
    Run(1);
    // Out of the registry, so never chosen, but the circle still finds it.
    EntityManager::RemoveEntity(neighbour);
    SpawnUnit("u/spear");
    // One frame holds one attack, so a hit shows as exactly 1000 - 3 = 997.
    Run(1);
    EXPECT_FLOAT_EQ(target.hp->hp, 997);
    EXPECT_FLOAT_EQ(neighbour.hp->hp, c.neighbourHit ? 997 : 1000);
    EXPECT_FLOAT_EQ(friendly.hp->hp, 1000);
  }
}

TEST_F(UnitsAttack, HitPointsSpreadBelowTheTargetWiderToTheRightForSingleHits) {
  struct Case {
    const char* radius;
    float maxX;
  };
  for (const Case& c : std::vector<Case>{{"0", 2}, {"1", 1}}) {
    SCOPED_TRACE(c.radius);
    // Recovery 0 attacks every second frame, so the 400 frames below yield 200 hit points.
    Load({{"u/u.json", UnitRecord(std::string(R"("Damage": 1, "Range": 1, "Recovery": 0, "radius": )") + c.radius)}});
    LineBelow();
    PlaceEnemy({0, 14, 0});
    SpawnUnit("u/u");
    Run(400);
    auto points = HitPoints();
    ASSERT_EQ(points.size(), 200u);
    // Starts lower than any allowed x, so the first point replaces it.
    float highestX = -10;
    for (ll::Vec3 p : points) {
      EXPECT_GE(p.x, -1);
      EXPECT_LE(p.x, c.maxX);
      // Hits land between the target's height of 14 and 2 below it. Sideways they reach 1 to the
      // left, and 2 or 1 to the right depending on the radius.
      EXPECT_GE(p.y, 12);
      EXPECT_LE(p.y, 14);
      highestX = std::max(highestX, p.x);
    }
    EXPECT_GT(highestX, c.maxX - 0.2f);  // the whole spread is used
  }
}

TEST_F(UnitsAttack, ScaleSizesTheBodyButNotSpeedOrRange) {
  for (float scale : {1.f, 2.f}) {
    SCOPED_TRACE(scale);
    // The scale stands beside the attack data in the record, not inside it, hence the second
    // argument.
    Load({{"u/sword.json", UnitRecord(R"("Damage": 1, "Range": 1, "Recovery": 1)", ", \"scale\": " + std::to_string(scale))}});
    PlaceEnemy({0, 14, 0});
    Unit& unit = SpawnUnit("u/sword");
    EXPECT_FLOAT_EQ(unit.col->radius, 0.5f * scale);
    EXPECT_EQ(unit.sizeObj->LocalScale(), (ll::Vec3{scale, 1.5f * scale, scale}));
    EXPECT_EQ(unit.grade, 1);
    Run(10);
    // Ten frames at 0.1 each lead from 0.5 to 1.5 for both scales.
    EXPECT_NEAR(unit.Object().Position().y, 0.5f + 1, 1e-4);
    Run(90);
    // Both sizes attack first in the same frame, so a larger body does not come into range any
    // sooner.
    EXPECT_EQ(AttackFrames().front(), 87);
  }
}

}  // namespace
}  // namespace units_test
