// The boss's attack cycle: the start delay, the action machine charging, flicking and beginning its
// skills, the normal attacks on the highest unit in reach, the phase changes that cut in, and the
// hit slot that the attack begun last owns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "tests/boss/BossFixture.h"

namespace boss_test {
namespace {

constexpr float kOneFrame = static_cast<float>(kFrame);
// The boss's normal attack; a Range of 0 keeps every unit and the field out of its reach.
const std::string kReach = R"(, "attackerData": {"Damage": 10, "Range": 100, "Recovery": 60})";
const std::string kNoReach = R"(, "attackerData": {"Damage": 10})";

/// A range action on the position `index` with a circle of diameter 1 and the animation
/// `animation`, by name or, for a value without one, by number.
std::string RangeOn(float duration, int index, const std::string& animation, const std::string& extra = "") {
  std::string at = std::to_string(index);
  std::string played = std::isdigit(static_cast<unsigned char>(animation.front())) ? animation : "\"" + animation + "\"";
  return Action(duration, R"("actionType": "Range", "actionAnimationType": )" + played + R"(, "range": 1, "size": [1, 1],
                             "effectPrintData": {"effectType": "FloorPick", "printCenterIndex": )" + at + R"(},
                             "rangeAttackData": {"indexes": [)" + at + "]}" + extra);
}

class Cycle : public BossWorld {
 protected:
  /// A boss of these phases, spawned at once into a stage with this start delay (one frame unless
  /// told: the first action is marked at the first step).
  ::Boss& Enter(const std::string& phases, const std::string& extra = kNoReach, float attackStartDelay = kOneFrame) {
    Load({{"b/boss.json", BossRecord(phases, extra)}});
    StartStage("", attackStartDelay);
    ::Boss& boss = SpawnBoss();
    mind = boss.bossAttacker.TryGet();
    return boss;
  }
  ll::SpriteRenderer& Mark(int index, RangeShape shape = RangeShape::Circle) const {
    return *Only<AttackPosition>().GetTargetPosition(index)->gizmoObjects[static_cast<std::size_t>(shape)];
  }
  bool Marked(int index) const { return Mark(index).Object().ActiveSelf(); }
  float Fill() const { return Only<SkillIconUI>().nowSkillElement->cooldownFill->fillAmount; }
  int Logged(const std::string& line) const {
    return static_cast<int>(std::count(infoLines.begin(), infoLines.end(), line));
  }
  /// The times at which the boss's body entered `state`.
  std::vector<double> Entered(const std::string& state) const {
    std::vector<double> times;
    for (auto& e : Traced("anim"))
      if (e["object"].get<std::string>().ends_with("/Body") && e["state"] == state) times.push_back(e["time"]);
    return times;
  }
  std::vector<double> Played(const std::string& sound) const {
    std::vector<double> times;
    for (auto& e : Traced("sound"))
      if (e["name"] == sound && e["action"] == "play") times.push_back(e["time"]);
    return times;
  }
  /// Steps until `line` has been logged `times` times in all, at most `seconds` long.
  void RunUntilLogged(const std::string& line, int times, double seconds) {
    for (int f = 0; f < seconds / kFrame && Logged(line) < times; ++f) Run(1);
  }

  BossAttacker* mind = nullptr;
};

TEST_F(Cycle, AStartDelayHoldsTheBossBackUntilItsFirstActionIsMarked) {
  Enter(Phase(0, RangeOn(3, 1, "Kick")), kReach, 2);
  PlaceUnit({2, 5, 0});
  int frame = 0;
  for (; frame < 130 && !Marked(1); ++frame) {
    // Held back: nothing counts, nothing is marked, nothing attacks, the bar's fill stays empty.
    ASSERT_EQ(mind->actionTimer, 0) << frame;
    ASSERT_EQ(Fill(), 0) << frame;
    ASSERT_TRUE(Entered("Attack").empty()) << frame;
    Run(1);
  }
  EXPECT_NEAR(frame, 120, 1);
  EXPECT_EQ(mind->actionTimer, 0);  // the step that ends the delay only marks
  Run(1);
  EXPECT_FLOAT_EQ(mind->actionTimer, kOneFrame);
  EXPECT_GT(Fill(), 0.99f);
  EXPECT_EQ(Entered("Attack").size(), 1u);
}

TEST_F(Cycle, WithoutAStartDelayTheFirstRangeActionStrikesUnmarked) {
  Enter(Phase(0, RangeOn(3, 1, "Kick")), kReach, 0);
  PlaceUnit({2, 5, 0});
  Run(1);
  EXPECT_FLOAT_EQ(mind->actionTimer, kOneFrame);  // the first step already counts
  EXPECT_EQ(Entered("Attack").size(), 1u);
  EXPECT_FALSE(Marked(1));
  RunUntilLogged("RangeAttack", 1, 4);
  ASSERT_EQ(Logged("RangeAttack"), 1);
  // Its mark appears only when the hit makes the action current again.
  std::string all = trace.str();
  auto struck = all.find(R"("message":"RangeAttack")");
  auto shown = all.find(R"("object":"Targets/T1/Circle","value":true)");
  ASSERT_NE(shown, std::string::npos);
  EXPECT_LT(struck, shown);
  EXPECT_TRUE(Marked(1));
}

TEST_F(Cycle, WithoutADelayATargetActionStillMarksItsUnitBySearching) {
  Enter(Phase(0, TargetAction(3, "Strongest", R"(, "size": [1, 1])")), kNoReach, 0);
  Run(3);
  EXPECT_FALSE(Marked(0));
  EXPECT_TRUE(mind->findingtarget);
  Unit& unit = PlaceUnit({-4, 2, 0});
  Run(1);
  EXPECT_TRUE(Marked(0));
  EXPECT_EQ(Only<AttackPosition>().GetTargetPosition(0)->Object().Position(), unit.Object().Position());
  Run(1);
  EXPECT_FALSE(mind->findingtarget);  // found: the search ends while the action charges
  EXPECT_EQ(mind->activeTargetPositions.size(), 1u);
}

TEST_F(Cycle, AnActionFlicksInItsLastSecondAndBeginsOnceItsTimerPassesItsDuration) {
  struct Case {
    float duration;
    float flickFrom;  // the action timer from which it flicks
  };
  for (const Case& c : std::vector<Case>{{3, 2}, {0.5f, kOneFrame}}) {
    SCOPED_TRACE(c.duration);
    Enter(Phase(0, RangeOn(c.duration, 1, "Kick")));
    Run(1);  // the delay's step marks the action
    ASSERT_TRUE(Marked(1));
    float flickedAt = -1, beforeFlick = 0, before = 0;
    for (int f = 0; f < 300 && Entered("Kick").empty(); ++f) {
      before = mind->actionTimer;
      Run(1);
      if (flickedAt < 0 && Only<AttackPosition>().GetTargetPosition(1)->startFlicking) {
        flickedAt = mind->actionTimer;
        beforeFlick = before;
        EXPECT_FLOAT_EQ(Mark(1).color.a, 0.5f);  // the bright half starts at once
      } else if (flickedAt < 0) {
        EXPECT_FLOAT_EQ(Mark(1).color.a, 0.3f);  // steady while it charges
      }
    }
    // From the first step whose timer reached the last second (the first step of all for a short one).
    EXPECT_GE(flickedAt, c.flickFrom - 1e-4f);
    EXPECT_LT(beforeFlick, c.flickFrom);
    ASSERT_EQ(Entered("Kick").size(), 1u);
    // It began in the first step whose timer passed the duration, and charges again from there.
    EXPECT_LE(before, c.duration + 1e-4f);
    EXPECT_GT(before + kOneFrame, c.duration);
    EXPECT_EQ(mind->actionTimer, 0);
    EXPECT_TRUE(mind->IsAttacking);
    EXPECT_TRUE(Marked(1));  // still flicking while the attack plays
  }
}

TEST_F(Cycle, ANormalAttackBegunBeforeASkillsHitReplacesItAndTheSkillBeginsAgain) {
  // The skill's hit comes a second after its beginning; Recovery lets a normal attack in first.
  Enter(Phase(0, RangeOn(2, 1, "Fire") + "," + RangeOn(2, 2, "Kick")),
        R"(, "attackerData": {"Damage": 1, "Range": 100, "Recovery": 0.5})");
  PlaceUnit({2, 5, 0});
  RunFor(6.5);
  auto fires = Entered("Fire"), attacks = Entered("Attack");
  ASSERT_GE(fires.size(), 2u);
  EXPECT_NEAR(fires[1] - fires[0], 2, 2.5 * kFrame);  // the same action again, after its duration
  auto next = std::upper_bound(attacks.begin(), attacks.end(), fires[0]);
  ASSERT_NE(next, attacks.end());
  EXPECT_NEAR(*next - fires[0], 0.5, 2.5 * kFrame);  // Recovery after the skill's beginning
  EXPECT_EQ(Logged("RangeAttack"), 0);
  EXPECT_TRUE(Entered("Kick").empty());
  EXPECT_EQ(mind->nowAction, 0);
}

TEST_F(Cycle, ASkillWhoseHitComesAfterItsDurationBeginsAgainAndNeverLands) {
  Enter(Phase(0, RangeOn(0.5f, 1, "Fire")));  // the hit would come a second after the beginning
  RunFor(3);
  auto fires = Entered("Fire");
  ASSERT_GE(fires.size(), 4u);
  for (std::size_t i = 1; i < fires.size(); ++i) EXPECT_NEAR(fires[i] - fires[i - 1], 0.5 + kFrame, kFrame) << i;
  EXPECT_EQ(Logged("RangeAttack"), 0);
  EXPECT_TRUE(Played("BossFire").empty());
}

TEST_F(Cycle, NormalAttacksBeginOneStepMoreThanRecoveryApart) {
  Enter(Phase(0, RangeOn(60, 1, "Kick")), R"(, "attackerData": {"Damage": 1, "Range": 100, "Recovery": 0.5})");
  PlaceUnit({2, 5, 0});
  RunFor(2);
  auto attacks = Entered("Attack");
  ASSERT_GE(attacks.size(), 3u);
  for (std::size_t i = 1; i < attacks.size(); ++i) EXPECT_NEAR(attacks[i] - attacks[i - 1], 0.5 + kFrame, kFrame) << i;
}

TEST_F(Cycle, APhaseChangeBeforeASkillsHitStrikesWithTheNewPhasesFirstAction) {
  struct Case {
    const char* began;
    std::string firstAction;
    float hpAtT1, hpAtT2;  // of the units standing on target positions 1 and 2 after the hit
    ll::Vec3 printedAt;
  };
  // Phase 1's first action strikes position 2 for 2 × 10; phase 0's began on position 1 (range) or
  // on the unit there (target); either way the hit comes a second after its beginning.
  const std::vector<Case> cases = {
      {"range", RangeOn(1, 1, "Fire"), 100, 80, {3, 3, 0}},
      {"target", TargetAction(1, "Strongest", R"(, "actionAnimationType": "Fire", "range": 1, "size": [1, 1])"), 80, 100, {0, 3, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.began);
    ::Boss& boss = Enter(Phase(0.5f, c.firstAction) + "," +
                         Phase(0, RangeOn(5, 2, "Kick", R"(, "damage": 2)") + "," + RangeOn(30, 0, "Kick")));
    Unit& atT1 = PlaceUnit({0, 3, 0});
    Unit& atT2 = PlaceUnit({3, 3, 0});
    RunFor(1.1);
    ASSERT_EQ(Entered("Fire").size(), 1u);
    boss.GetDamage(600);
    Run(1);
    ASSERT_EQ(boss.bossAttacker->_bossPhase->NowPhase(), 1);
    EXPECT_TRUE(Mark(2).Object().ActiveSelf());  // the new first action is marked at once
    RunFor(1);
    EXPECT_FLOAT_EQ(atT1.hp->hp, c.hpAtT1);
    EXPECT_FLOAT_EQ(atT2.hp->hp, c.hpAtT2);
    auto prints = Traced("spawn");
    std::erase_if(prints, [](auto& e) { return e["template"] != "fx/Print"; });
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_EQ(prints[0]["position"], (nlohmann::json{c.printedAt.x, c.printedAt.y, c.printedAt.z}));
    EXPECT_EQ(mind->nowAction, 1);  // the new phase goes on with its second action
    EXPECT_TRUE(Marked(0));
    EXPECT_FALSE(Mark(2).Object().ActiveSelf());
  }
}

TEST_F(Cycle, APhaseChangePastTheNewFirstActionsDurationBeginsItInTheSameStep) {
  ::Boss& boss = Enter(Phase(0.5f, RangeOn(10, 1, "Fire")) + "," + Phase(0, RangeOn(1, 2, "Kick")));
  RunFor(3);
  EXPECT_TRUE(Entered("Kick").empty());
  boss.GetDamage(600);
  Run(1);
  EXPECT_EQ(Entered("Kick").size(), 1u);
  EXPECT_EQ(mind->actionTimer, 0);
  EXPECT_TRUE(mind->IsAttacking);
}

TEST_F(Cycle, OnePhaseWithOneActionRepeatsItMarkedAfreshEachTime) {
  Enter(Phase(0, RangeOn(1, 1, "Kick")));
  TargetPosition& position = *Only<AttackPosition>().GetTargetPosition(1);
  for (int hit = 1; hit <= 4; ++hit) {
    RunUntilLogged("RangeAttack", hit, 2);
    ASSERT_EQ(Logged("RangeAttack"), hit);
    // Drawn again in the hit's step: the flick of the last round is stopped, the mark steady.
    EXPECT_FALSE(position.startFlicking);
    EXPECT_FLOAT_EQ(Mark(1).color.a, 0.3f);
    EXPECT_TRUE(Marked(1));
    EXPECT_EQ(mind->nowAction, 0);
    EXPECT_EQ(mind->actionTimer, 0);
  }
}

TEST_F(Cycle, TheTargetIsTheHighestUnitAboveOrBelowTheBossAndTheFieldWhenNoneIsRegistered) {
  // The boss stands at y 9.5 and reaches 1 down.
  const std::string reach = R"(, "attackerData": {"Damage": 10, "Range": 1, "Recovery": 60})";
  Enter(Phase(0, RangeOn(60, 1, "Kick")), reach);
  Run(2);
  EXPECT_EQ(mind->target.TryGet(), &Field().Object());
  Unit& low = PlaceUnit({2, 5, 0});
  Unit& high = PlaceUnit({-4, 12, 0});
  Unit& alsoHigh = PlaceUnit({8, 12, 0});
  RunFor(0.5);
  EXPECT_EQ(mind->target.TryGet(), &high.Object());  // above the boss, in reach, the earlier of two
  EXPECT_FLOAT_EQ(high.hp->hp, 90);
  EXPECT_FLOAT_EQ(low.hp->hp, 100);
  EXPECT_FLOAT_EQ(alsoHigh.hp->hp, 100);
  EXPECT_EQ(Only<::Boss>().move->targetPosition, (ll::Vec3{-4, 13, 0}));  // its attack spot
}

TEST_F(Cycle, ANormalHitWhoseTargetLeftReachOrWasDestroyedMissesWithItsSound) {
  struct Case {
    const char* what;
    void (*meanwhile)(ll::World&, Unit&);
    const char* range;
  };
  const std::vector<Case> cases = {
      {"walked out of reach", [](ll::World&, Unit& unit) { unit.Object().SetPosition({2, -20, 0}); }, "3"},
      // With the field in reach too: the field stands in only when nobody is registered.
      {"destroyed while still registered", [](ll::World& world, Unit& unit) { world.Destroy(unit.Object()); }, "100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Enter(Phase(0, RangeOn(60, 1, "Kick")), std::string(R"(, "attackerData": {"Damage": 10, "Recovery": 60, "Range": )") + c.range + "}");
    Unit& unit = PlaceUnit({2, 7, 0});
    Run(2);
    ASSERT_EQ(Entered("Attack").size(), 1u);
    ASSERT_TRUE(Played("BossAttack").empty());
    c.meanwhile(*world, unit);
    RunFor(0.5);
    EXPECT_EQ(Played("BossAttack").size(), 1u);
    EXPECT_TRUE(Traced("damage").empty()) << trace.str();
  }
}

TEST_F(Cycle, ANormalHitShootsStrikesAroundItsTargetOrStrikesItAlone) {
  struct Case {
    const char* what;
    std::string attack;  // the inside of "attackerData", besides Damage, Range and Recovery
    std::vector<ll::Vec3> units;
    std::vector<float> hpAfter;
    float fieldHpAfter;
    std::vector<std::string> sounds;
  };
  const std::vector<Case> cases = {
      {"a shot", R"("Projectile": "t/Shot", "ProjectileSpeed": 40, "ProjectileSoundType": "DemonShoot")", {{2, 5, 0}, {2.5f, 5, 0}},
       {90, 100}, 100, {"DemonShoot", "BossAttack"}},
      {"an area around the highest unit", R"("radius": 1.5)", {{2, 5, 0}, {3, 5, 0}, {2, 2, 0}}, {90, 90, 100}, 100, {"BossAttack"}},
      {"an area that holds no unit", R"("radius": 1.5)", {}, {}, 90, {"BossAttack"}},
      {"a single hit", R"("radius": 0)", {{2, 5, 0}, {2.5f, 5, 0}}, {90, 100}, 100, {"BossAttack"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Enter(Phase(0, RangeOn(60, 1, "Kick")), R"(, "attackerData": {"Damage": 10, "Range": 100, "Recovery": 60, )" + c.attack + "}");
    std::vector<Unit*> units;
    for (ll::Vec3 at : c.units) units.push_back(&PlaceUnit(at));
    RunFor(1.5);
    for (std::size_t i = 0; i < units.size(); ++i) EXPECT_FLOAT_EQ(units[i]->hp->hp, c.hpAfter[i]) << i;
    EXPECT_FLOAT_EQ(Field().hp->hp, c.fieldHpAfter);
    std::vector<std::string> sounds;
    for (auto& e : Traced("sound"))
      if (e["name"] != "BossEnter" && e["name"] != "Hurt") sounds.push_back(e["name"]);
    EXPECT_EQ(sounds, c.sounds);
  }
}

TEST_F(Cycle, EachAttackAnimationPlaysItsStateAndSoundsAtItsHit) {
  struct Case {
    std::string animation;  // a name, or a number without one
    const char* state;
    const char* sound;
    float hitAfter;
  };
  const std::vector<Case> cases = {
      {"\"None\"", "Attack", "BossAttack", kQuickHit},       {"\"Fire\"", "Fire", "BossFire", kLateHit},
      {"\"Kick\"", "Kick", "BossKick", kQuickHit},           {"\"Horizontal\"", "Horizontal", "BossHorizontalAttack", kQuickHit},
      {"\"Pick\"", "Pick", "BossPick", kQuickHit},           {"\"Special\"", "Special", "BossAttack", kQuickHit},
      {"9", nullptr, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.animation);
    Enter(Phase(0, Action(1, R"("actionType": "Range", "actionAnimationType": )" + c.animation +
                                 R"(, "effectPrintData": {"printCenterIndex": 1}, "rangeAttackData": {"indexes": [1]})")));
    RunFor(2.5);
    std::vector<std::string> played;
    for (auto& e : Traced("sound"))
      if (e["name"] != "BossEnter") played.push_back(e["name"]);
    if (!c.state) {
      // Nothing plays, so nothing calls the hit: the action begins again every second.
      EXPECT_EQ(States("Body"), std::vector<std::string>{"Enter"});
      EXPECT_TRUE(played.empty());
      EXPECT_EQ(Logged("RangeAttack"), 0);
      EXPECT_TRUE(mind->IsAttacking);
      continue;
    }
    auto began = Entered(c.state);
    ASSERT_FALSE(began.empty());
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.front(), c.sound);
    EXPECT_NEAR(Played(c.sound).front() - began.front(), c.hitAfter, 1.5 * kFrame);
    EXPECT_GE(Logged("RangeAttack"), 1);
  }
}

TEST_F(Cycle, ASecondHitCallInOneAttackPerformsTheNextActionsHitAtOnce) {
  // An animation type without a state: only the calls made here perform hits.
  Enter(Phase(0, RangeOn(1, 1, "9") + "," + RangeOn(30, 2, "9")));
  Unit& atT1 = PlaceUnit({0, 3, 0});
  Unit& atT2 = PlaceUnit({3, 3, 0});
  RunFor(1.1);
  ASSERT_TRUE(mind->IsAttacking);
  mind->Attack();
  EXPECT_EQ(mind->nowAction, 1);
  mind->Attack();  // the slot still holds the range hit: the second action strikes unbegun
  EXPECT_EQ(Logged("RangeAttack"), 2);
  EXPECT_EQ(mind->nowAction, 0);
  EXPECT_FLOAT_EQ(atT1.hp->hp, 100);  // damage multiplier 0: hit, but unhurt
  EXPECT_EQ(Traced("damage").size(), 2u);
  EXPECT_EQ(Traced("damage")[0]["object"], atT1.Object().Path());
  EXPECT_EQ(Traced("damage")[1]["object"], atT2.Object().Path());
}

}  // namespace
}  // namespace boss_test
