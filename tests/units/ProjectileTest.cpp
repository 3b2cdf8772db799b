// Shots: where they start and aim, how they arrive, and what happens when the target dies or goes.
#include <gtest/gtest.h>

#include <cmath>

#include "Scripts/Entity/Projectile.h"
#include "tests/units/UnitFixture.h"

namespace units_test {
namespace {

// Recovery of 5 outlasts the roughly 2 s (at most 121 frames) that a test here runs, so the unit
// fires a single shot and the last spawn in the trace is never a second one.
const char* kBow = R"("Damage": 2, "Range": 1, "Recovery": 5, "Projectile": "t/Shot", "ProjectileSpeed": 10,
                      "ProjectileSoundType": "AngelShoot")";

class UnitsProjectile : public UnitWorld {
 protected:
  /// A bow unit at lane 1 with the line below (it shoots in its first frame) at one enemy.
  void Shoot(const std::string& attacker = kBow) {
    Load({{"u/bow.json", UnitRecord(attacker)}});
    LineBelow();
    enemy = &PlaceEnemy({0, 14, 0});
    unit = &SpawnUnit("u/bow");
    Run(1);
    auto shots = world->FindAll<Projectile>();
    ASSERT_EQ(shots.size(), 1u);
    // The Ref turns false once the shot is destroyed, which is how the tests see that it has
    // landed.
    shot = shots[0];
  }
  FixtureEnemy* enemy = nullptr;
  Unit* unit = nullptr;
  ll::Ref<Projectile> shot;
};

TEST_F(UnitsProjectile, FiredFromTheShootPointOrElseTheWeaponAtAFixedPointBelowTheTarget) {
  for (bool withTip : {true, false}) {
    SCOPED_TRACE(withTip);
    Load({{"u/bow.json", UnitRecord(kBow)}});
    LineBelow();
    enemy = &PlaceEnemy({0, 14, 0});
    unit = &SpawnUnit("u/bow");
    // Cleared before the first frame, because the unit already shoots in that frame. The tip sits
    // 0.5 to the side of the weapon, so the two start points can't be confused.
    if (!withTip) unit->attacker->shootPoint.Reset();
    Run(1);
    auto shots = world->FindAll<Projectile>();
    ASSERT_EQ(shots.size(), 1u);
    Projectile& p = *shots[0];
    auto spawn = Traced("spawn").back();
    ASSERT_EQ(spawn["template"], "t/Shot");
    ll::GameObject& from = withTip ? unit->attacker->shootPoint.Get() : unit->attacker->Object();
    ll::Vec3 start{spawn["position"][0], spawn["position"][1], spawn["position"][2]};
    EXPECT_NEAR(start.x, from.Position().x, 1e-4);
    EXPECT_NEAR(start.y, from.Position().y, 1e-4);

    // The enemy stands at (0, 14, 0), so the aim point may lie up to 1 to either side of it and up
    // to 2 below, never above.
    ll::Vec3 offset = p._randomOffsetPos - ll::Vec3{0, 14, 0};
    EXPECT_GE(offset.x, -1);
    EXPECT_LE(offset.x, 1);
    EXPECT_GE(offset.y, -2);
    EXPECT_LE(offset.y, 0);
    EXPECT_EQ(offset.z, 0);
    // Angle from start to aim point, turned from radians into degrees; the shot has to face the
    // way it flies.
    float facing = std::atan2(p._randomOffsetPos.y - start.y, p._randomOffsetPos.x - start.x) * 57.29578f;
    EXPECT_NEAR(p.Object().Rotation().ZDegrees(), facing, 0.01f);
    EXPECT_FLOAT_EQ(p._damage, 2);
    EXPECT_FLOAT_EQ(p._speed, 10);
    EXPECT_EQ(SoundsPlayed("AngelShoot"), 1);
  }
}

TEST_F(UnitsProjectile, TheAimPointStaysWhereItWasWhenTheTargetMoves) {
  Shoot();
  ll::Vec3 aim = shot->_randomOffsetPos;
  // Moved while the shot is in the air: damage still reaches the enemy (1000 - 2 = 998), but the
  // hit effect appears at the old aim point.
  enemy->Object().SetPosition({4, 16, 0});
  Run(120);
  EXPECT_FALSE(shot);
  EXPECT_FLOAT_EQ(enemy->hp->hp, 998);
  auto hit = Traced("spawn").back();
  ASSERT_EQ(hit["template"], "fx/Hit");
  EXPECT_EQ(hit["position"], (nlohmann::json{aim.x, aim.y, aim.z}));
}

TEST_F(UnitsProjectile, ArrivesWithoutOvershootAndHitsInTheFrameAfterComingClose) {
  struct Case {
    float speed;       // the aim point is 1 away
    int hitFrame;
    float lastStepX;   // where it was in the frame before the hit
  };
  // At 60 frames a second, speed 60 covers the distance in one step and hits in the next. Speed 30
  // stands at 0.5 after one frame, which is not yet close, so it needs a second step. Speed 48
  // stops at 0.8, and the remaining 0.2 counts as close.
  for (const Case& c : std::vector<Case>{{60, 2, 1}, {30, 3, 1}, {48, 2, 0.8f}}) {
    SCOPED_TRACE(c.speed);
    Load({});
    auto& target = PlaceEnemy({1, 0, 0});
    auto& object = world->CreateObject("Shot");
    // Starts 5 off the plane. That depth must not add to the flight, and z has to be 0 after the
    // first step.
    object.SetPosition({0, 0, 5});
    // The last frame destroys the object, so only this Ref may be asked about it afterwards.
    ll::Ref<ll::GameObject> alive = &object;
    auto& p = object.AddComponent<Projectile>();
    p.Init(target.Object(), 7, c.speed, {});
    for (int frame = 1; frame < c.hitFrame; ++frame) {
      Run(1);
      EXPECT_FLOAT_EQ(target.hp->hp, 1000) << frame;
    }
    EXPECT_NEAR(object.Position().x, c.lastStepX, 1e-5);
    EXPECT_EQ(object.Position().z, 0);
    Run(1);
    EXPECT_FLOAT_EQ(target.hp->hp, 993);
    EXPECT_FALSE(alive);
  }
}

TEST_F(UnitsProjectile, ATargetThatIsGoneTakesNothingADeadOneStillTakesTheHit) {
  struct Case {
    const char* what;
    bool destroy;
  };
  for (const Case& c : std::vector<Case>{{"destroyed in flight", true}, {"dead in flight", false}}) {
    SCOPED_TRACE(c.what);
    Shoot();
    ll::Ref<FixtureEnemy> target = enemy;
    // Counted before the killing blow, so the comparison below covers that blow as well as the
    // shot.
    int hurts = SoundsPlayed("Hurt");
    if (c.destroy) {
      world->Destroy(enemy->Object());
    } else {
      // The template's delay of 0.5 would remove the body before the shot arrives.
      enemy->hpData.DeadDelay = 10;  // lies there until long after the shot lands
      enemy->hp->Damaged(1000);
    }
    Run(120);  // the shot needs about 1.3 s
    EXPECT_FALSE(shot);
    EXPECT_EQ(SoundsPlayed("Hurt"), hurts);  // no feedback either way
    if (c.destroy) {
      EXPECT_FALSE(target);
      EXPECT_EQ(Spawned("fx/Hit"), 0);
    } else {
      ASSERT_TRUE(target);
      // 1000 - 1000 - 2: health is not held at zero.
      EXPECT_FLOAT_EQ(target->hp->hp, -2);
    }
  }
}

TEST_F(UnitsProjectile, AShotWithARadiusStillHitsItsTargetAlone) {
  Shoot(std::string(kBow) + R"(, "radius": 5)");
  // Only 1 away from the target, well inside the radius of 5, so splash damage would show here.
  auto& neighbour = PlaceEnemy({1, 14, 0});
  Run(120);
  EXPECT_FALSE(shot);
  EXPECT_FLOAT_EQ(enemy->hp->hp, 998);
  EXPECT_FLOAT_EQ(neighbour.hp->hp, 1000);
}

}  // namespace
}  // namespace units_test
