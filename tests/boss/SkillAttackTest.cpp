// The boss's skills on the target positions: where their marks stand, whom their hits strike and
// push, and what a record the check would refuse still lets the boss do.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tests/boss/BossFixture.h"

namespace boss_test {
namespace {

constexpr float kOneFrame = static_cast<float>(kFrame);
const std::string kNoReach = R"(, "attackerData": {"Damage": 10})";  // skills strike for 10 × their damage

/// A range skill (the inside of "skillAttackData") on `indexes`, printed at `center`.
std::string RangeSkill(const std::string& indexes, int center, const std::string& extra) {
  return R"("actionType": "Range", "actionAnimationType": "Kick", "damage": 1,
            "effectPrintData": {"effectType": "FloorPick", "printCenterIndex": )" +
         std::to_string(center) + R"(}, "rangeAttackData": {"indexes": [)" + indexes + "]}" + extra;
}

class Skills : public BossWorld {
 protected:
  /// A boss of these phases in an arena of `targets` target positions, marked from its first step.
  ::Boss& Enter(const std::string& phases, int targets = 3, float attackStartDelay = kOneFrame,
                const std::map<std::string, std::string>& files = {}) {
    auto all = files;
    all["b/boss.json"] = BossRecord(phases, kNoReach);
    all["scenes/Arena.json"] = ArenaScene(targets);
    Load(all);
    StartStage("", attackStartDelay);
    ::Boss& boss = SpawnBoss();
    mind = boss.bossAttacker.TryGet();
    return boss;
  }
  TargetPosition& Position(int index) const { return *Only<AttackPosition>().GetTargetPosition(index); }
  ll::GameObject& Mark(int index, RangeShape shape) const {
    return Position(index).gizmoObjects[static_cast<std::size_t>(shape)]->Object();
  }
  int Logged(const std::string& line) const {
    return static_cast<int>(std::count(infoLines.begin(), infoLines.end(), line));
  }
  void RunUntilLogged(const std::string& line, int times, double seconds) {
    for (int f = 0; f < seconds / kFrame && Logged(line) < times; ++f) Run(1);
  }
  std::vector<nlohmann::json> Spawned(const std::string& templateId) const {
    auto spawned = Traced("spawn");
    std::erase_if(spawned, [&](auto& e) { return e["template"] != templateId; });
    return spawned;
  }
  static nlohmann::json At(ll::Vec3 p) { return {p.x, p.y, p.z}; }

  BossAttacker* mind = nullptr;
};

TEST_F(Skills, ARangeActionMarksItsPositionsOnTheRowOfTheCurrentTopLine) {
  struct Case {
    int collapsed;  // lines of the field fallen before the action is marked
    float y;
  };
  for (const Case& c : std::vector<Case>{{0, 3}, {1, 2}, {2, 1}}) {
    SCOPED_TRACE(c.collapsed);
    Enter(Phase(0, Action(4, RangeSkill("3, 4, 5", 4, R"(, "rangeShape": "Rect", "size": [2, 1])"))), 6, 0.5f);
    for (int i = 0; i < c.collapsed; ++i) Field().GetDamage(30);  // one line per change of health
    RunFor(0.5);
    ASSERT_EQ(mind->activeTargetPositions.size(), 3u);
    for (int k = 3; k <= 5; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(mind->activeTargetPositions[static_cast<std::size_t>(k - 3)].TryGet(), &Position(k));
      EXPECT_EQ(Position(k).Object().Position(), (ll::Vec3{static_cast<float>(3 * k - 3), c.y, 0}));
      ll::GameObject& rect = Mark(k, RangeShape::Rect);
      EXPECT_TRUE(rect.ActiveSelf());
      EXPECT_EQ(rect.LocalScale(), (ll::Vec3{2, 1, 0}));
      EXPECT_FLOAT_EQ(Position(k).gizmoObjects[1]->color.a, 0.3f);
      EXPECT_FALSE(Mark(k, RangeShape::Circle).ActiveSelf());
    }
    EXPECT_FALSE(Mark(1, RangeShape::Rect).ActiveSelf());
  }
}

TEST_F(Skills, AUnitInsideTwoAreasOfOneHitIsStruckAndPushedOnce) {
  // Circles of radius 2 around positions 0 (-3, 3) and 1 (0, 3), position 1 listed twice.
  Enter(Phase(0, Action(1, RangeSkill("0, 1, 1", 1, R"(, "range": 4, "knockbackVector": [0, -1])"))));
  Unit& between = PlaceUnit({-1.5f, 3, 0});
  Unit& onOne = PlaceUnit({0, 3, 0});
  Unit& away = PlaceUnit({8, 3, 0});
  RunUntilLogged("RangeAttack", 1, 2);
  EXPECT_FLOAT_EQ(between.hp->hp, 90);
  EXPECT_FLOAT_EQ(onOne.hp->hp, 90);
  EXPECT_FLOAT_EQ(away.hp->hp, 100);
  EXPECT_EQ(between.Object().Position(), (ll::Vec3{-1.5f, 2, 0}));
  EXPECT_EQ(onOne.Object().Position(), (ll::Vec3{0, 2, 0}));
  EXPECT_EQ(Traced("damage").size(), 2u);
}

TEST_F(Skills, ASkillStrikesUnitsOnlyNeverTheFieldNorABossItsAreaCovers) {
  // The field is given a body here, so that an area could find it.
  std::string field = ArenaFiles().at("t/Field.json");
  field.replace(field.find(R"({"type": "Hp"})"), 14, R"({"type": "Hp"}, {"type": "CircleCollider", "radius": 10})");
  ::Boss& boss = Enter(Phase(0, Action(1, RangeSkill("1", 1, R"(, "rangeShape": "Rect", "size": [40, 40])"))), 3, kOneFrame,
                       {{"t/Field.json", field}});
  Unit& onTheField = PlaceUnit({0, -3, 0});
  RunUntilLogged("RangeAttack", 1, 2);
  ASSERT_EQ(Logged("RangeAttack"), 1);
  EXPECT_FLOAT_EQ(onTheField.hp->hp, 90);
  EXPECT_FLOAT_EQ(Field().hp->hp, 100);
  EXPECT_FLOAT_EQ(boss.hp->hp, 1000);
}

TEST_F(Skills, TheTopLineFallingWhileAnActionChargesLeavesItsHitOnTheOldRowAndMarksTheNextOnTheNew) {
  Enter(Phase(0, Action(1, RangeSkill("1", 1, R"(, "range": 1)"))));
  Unit& onRow0 = PlaceUnit({0, 3, 0});
  Unit& onRow1 = PlaceUnit({0, 2, 0});
  Run(2);
  Field().GetDamage(30);  // the top line falls: the rows move down one
  RunUntilLogged("RangeAttack", 1, 2);
  EXPECT_FLOAT_EQ(onRow0.hp->hp, 90);
  EXPECT_FLOAT_EQ(onRow1.hp->hp, 100);
  EXPECT_EQ(Position(1).Object().Position(), (ll::Vec3{0, 2, 0}));  // the next round, on the new row
  RunUntilLogged("RangeAttack", 2, 2);
  EXPECT_FLOAT_EQ(onRow0.hp->hp, 90);
  EXPECT_FLOAT_EQ(onRow1.hp->hp, 90);
}

TEST_F(Skills, ATargetHitStrikesTheMarkedSpotWhoeverStandsThereThen) {
  struct Case {
    const char* meanwhile;
    std::function<void(ll::World&, Unit& marked, Unit& other)> act;
    float markedHp, otherHp;
  };
  const std::vector<Case> cases = {
      {"nobody moves", [](ll::World&, Unit&, Unit&) {}, 90, 100},
      {"the marked unit walks away and another steps in",
       [](ll::World&, Unit& marked, Unit& other) {
         marked.Object().SetPosition({-4, -3, 0});
         other.Object().SetPosition({-4, 2, 0});
       },
       100, 90},
      {"the marked unit is destroyed", [](ll::World& world, Unit& marked, Unit&) { world.Destroy(marked.Object()); }, 100, 100},
      {"every unit is destroyed",
       [](ll::World& world, Unit& marked, Unit& other) {
         world.Destroy(marked.Object());
         world.Destroy(other.Object());
       },
       100, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meanwhile);
    // Strongest: the grade 2 unit is marked; the hit comes a second after the attack begins. The
    // next action marks another position, so that the marker stays where the hit leaves it.
    Enter(Phase(0, TargetAction(1, "Strongest", R"(, "actionAnimationType": "Fire", "range": 1, "size": [1, 1], "damage": 1)") +
                       "," + Action(30, RangeSkill("1", 1, ""))));
    Unit& other = PlaceUnit({5, 2, 0});
    Unit& marked = PlaceUnit({-4, 2, 0}, 2);
    ll::Ref<Unit> markedRef = &marked, otherRef = &other;
    Run(2);
    EXPECT_EQ(Position(0).Object().Position(), (ll::Vec3{-4, 2, 0}));
    EXPECT_TRUE(Mark(0, RangeShape::Circle).ActiveSelf());
    RunUntilLogged("TargetAttack", 1, 2);
    ASSERT_EQ(Logged("TargetAttack"), 1);
    EXPECT_EQ(Only<::Boss>().move->targetPosition, (ll::Vec3{-4, 3, 0}));  // towards the mark, plus the offset
    c.act(*world, marked, other);
    RunFor(1.1);
    if (markedRef) {
      EXPECT_FLOAT_EQ(markedRef->hp->hp, c.markedHp);
    }
    if (otherRef) {
      EXPECT_FLOAT_EQ(otherRef->hp->hp, c.otherHp);
    }
    ASSERT_EQ(Spawned("fx/Print").size(), 1u);
    EXPECT_EQ(Spawned("fx/Print")[0]["position"], At({-4, 2, 0}));  // printed on the spot, hit or not
    EXPECT_EQ(Position(0).Object().Position(), (ll::Vec3{0, 0, 0}));  // and the marker left at the origin
    EXPECT_FALSE(mind->findingtarget);
    EXPECT_EQ(mind->nowAction, 1);
  }
}

TEST_F(Skills, ATargetActionFindingNobodyGlidesToWhereTheMarkerWasLeft) {
  // Charging for 2 seconds: the search starts in the first, before the last second's warning.
  Enter(Phase(0, TargetAction(2, "Random", R"(, "range": 1, "size": [1, 1])")));
  Unit& unit = PlaceUnit({-4, 2, 0});
  RunUntilLogged("TargetAttack", 1, 3);
  world->Destroy(unit.Object());  // before the hit: nobody is left to mark again
  RunFor(0.2);
  ASSERT_EQ(Spawned("fx/Print").size(), 1u);
  EXPECT_EQ(Spawned("fx/Print")[0]["position"], At({-4, 2, 0}));
  EXPECT_EQ(Position(0).Object().Position(), (ll::Vec3{0, 0, 0}));
  RunUntilLogged("TargetAttack", 2, 3);
  ASSERT_EQ(Logged("TargetAttack"), 2);
  EXPECT_TRUE(mind->findingtarget);  // nothing was marked
  EXPECT_EQ(Only<::Boss>().move->targetPosition, (ll::Vec3{0, 1, 0}));
  RunFor(0.2);
  ASSERT_EQ(Spawned("fx/Print").size(), 2u);
  EXPECT_EQ(Spawned("fx/Print")[1]["position"], At({0, 0, 0}));
}

TEST_F(Skills, EveryUnitHitIsPushedByTheKnockbackAfterItsDamageEvenOneItKilled) {
  struct Case {
    float x, y;
  };
  for (const Case& c : std::vector<Case>{{0, -1}, {1.5f, 0}, {0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    // 10 × 5 to everyone within 1 of position 1 (0, 3).
    Enter(Phase(0, Action(1, RangeSkill("1", 1, R"(, "range": 2, "damage": 5, "knockbackVector": [)" + std::to_string(c.x) + ", " +
                                                    std::to_string(c.y) + "]"))));
    Unit& survivor = PlaceUnit({0, 3, 0});
    Unit& doomed = PlaceUnit({0.5f, 3, 0});
    doomed.GetDamage(60);
    RunUntilLogged("RangeAttack", 1, 2);
    EXPECT_FLOAT_EQ(survivor.hp->hp, 50);
    EXPECT_LE(doomed.hp->hp, 0);
    EXPECT_EQ(survivor.Object().Position(), (ll::Vec3{c.x, 3 + c.y, 0}));
    EXPECT_EQ(doomed.Object().Position(), (ll::Vec3{0.5f + c.x, 3 + c.y, 0}));
    // The hurt effect shows where the survivor stood when the damage came: before the push.
    auto hurt = Spawned("fx/Hit");
    ASSERT_FALSE(hurt.empty());
    EXPECT_EQ(hurt.back()["position"], At({0, 3, 0}));
  }
}

TEST_F(Skills, ARecordTheCheckWouldRefuseIsLoggedAndOnlyTheStepThatNeedsItIsSkipped) {
  struct Case {
    const char* what;
    std::function<void(BossData&)> spoil;
    std::string error;
    bool struck;  // the unit on position 1 is hit all the same
  };
  auto skill = [](BossData& b, int phase = 0) -> SkillAttackData& {
    return b.PhaseDatas[static_cast<std::size_t>(phase)].ActionDatas[0].skillAttackData;
  };
  const std::vector<Case> cases = {
      {"an index outside the positions", [&](BossData& b) { skill(b).rangeAttackData->indexes = {7, 1}; },
       "AttackPosition.GetTargetPosition() : index 7 is not exist", true},
      {"a print centre outside the positions", [&](BossData& b) { skill(b).effectPrintData.printCenterIndex = 9; },
       "AttackPosition.GetTargetPosition() : index 9 is not exist", true},
      {"a range action without its indexes", [&](BossData& b) { skill(b).rangeAttackData.reset(); },
       "BossAttacker : a range action has no rangeAttackData", false},
      {"a target action without its condition",
       [&](BossData& b) {
         skill(b).actionType = ActionType::Target;
         skill(b).targetAttackData.reset();
       },
       "BossAttacker : a target action has no targetAttackData", false},
      {"a phase without actions",
       [&](BossData& b) {
         b.PhaseDatas.push_back(b.PhaseDatas[0]);
         b.PhaseDatas[0].HpPercentToNext = 1;
         b.PhaseDatas[1].ActionDatas.clear();
       },
       "BossAttacker : phase 1 has no action 0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load({{"b/boss.json", BossRecord(Phase(0, Action(1, RangeSkill("1", 1, R"(, "range": 1)"))), kNoReach)}});
    StartStage("", kOneFrame);
    BossData spoilt = Boss("b/boss");
    c.spoil(spoilt);
    Unit& unit = PlaceUnit({0, 3, 0});
    Only<BossSpawner>().Spawn(spoilt);
    auto bosses = world->FindAll<::Boss>();
    ASSERT_EQ(bosses.size(), 1u);
    bosses[0]->GetDamage(0);  // a threshold of 1 changes phase at the first step
    RunFor(1.5);
    EXPECT_NE(std::find(errorLines.begin(), errorLines.end(), c.error), errorLines.end()) << testing::PrintToString(errorLines);
    EXPECT_FLOAT_EQ(unit.hp->hp, c.struck ? 90 : 100);
    if (c.struck) {
      EXPECT_EQ(Logged("RangeAttack"), 1);  // the hit still ends the action
    }
  }
}

}  // namespace
}  // namespace boss_test
