// A boss from its record: where it appears and how big, its glide, what it takes over when it
// enters, and how its death wins the stage.
#include <gtest/gtest.h>

#include "Scripts/Entity/PhaseAction.h"
#include "Scripts/Managers/EffectPlayer.h"
#include "Scripts/Managers/EntityManager.h"
#include "tests/boss/BossFixture.h"

namespace boss_test {
namespace {

// Takes a boss through its life in a small test arena, from its spawn and glide through hits to
// its death. After each step the tests check the boss itself and what it shares with the stage:
// the entity registry, the health bar, the banner and the effect player. Enter loads the content,
// starts the stage and spawns, in that order; tests that must change something in between make the
// three calls themselves. Some results are read straight after a call, others once Run or RunFor
// has let frames pass.
class BossBody : public BossWorld {
 protected:
  ::Boss& Enter(const std::map<std::string, std::string>& files = {}) {
    Load(files);
    StartStage();
    return SpawnBoss();
  }
  // Looked up on each call instead of being kept, since a test may Load more than once.
  BossHpUI& Bar() const { return Only<BossHpUI>(); }
};

TEST_F(BossBody, AppearsBelowTheSpawnerSizedByItsRecordAndHoldsItsPlace) {
  Load({});
  StartStage();
  Only<BossSpawner>().Object().SetPosition({2, 10, 3});  // on the battlefield's plane whatever the spawner's depth
  ::Boss& boss = SpawnBoss();
  EXPECT_EQ(boss.Object().Position(), (ll::Vec3{2, 9.5f, 0}));
  EXPECT_EQ(boss.Object().Parent(), nullptr);
  EXPECT_FLOAT_EQ(boss.col->radius, 2);                                // 1 × Scale 2
  EXPECT_EQ(boss.sizeObj->LocalScale(), (ll::Vec3{2, 3, 2}));          // (1, 1.5, 1) × Scale 2
  EXPECT_EQ(boss._team, Team::Enemy);
  EXPECT_TRUE(EntityManager::ExistEntity(boss));
  // The first action has a cooldown of 3 seconds, so after 2 no attack has given the boss a spot
  // to glide to.
  RunFor(2);
  EXPECT_EQ(boss.Object().Position(), (ll::Vec3{2, 9.5f, 0}));
}

TEST_F(BossBody, TakesTheTeamItsSpawnerStatesAndPlayerWhereTheSceneLeavesItOut) {
  const std::string stated = R"({"type": "BossSpawner", "team": "Enemy", )";
  std::string scene = ArenaScene(3);
  // Without a match, find would give npos and the replace below would throw instead of saying what
  // is wrong.
  ASSERT_NE(scene.find(stated), std::string::npos);
  struct Case {
    const char* what;
    std::string spawner;
    Team team;
  };
  for (const Case& c : std::vector<Case>{{"stated", stated, Team::Enemy},
                                         {"left out", R"({"type": "BossSpawner", )", Team::Player}}) {
    std::string edited = scene;
    // Both replacements end in a comma and a space like the text they replace, so the rest of the
    // object stays valid JSON.
    edited.replace(edited.find(stated), stated.size(), c.spawner);
    Load({{"scenes/Arena.json", edited}});
    StartStage();
    EXPECT_EQ(SpawnBoss()._team, c.team) << c.what;
  }
}

TEST_F(BossBody, GlidesASpeedTimesFrameShareOfTheWayToItsAttackSpot) {
  ::Boss& boss = Enter({{"b/boss.json", BossRecord(Phase(0, RangeAction(60)))}});  // no attack moves the spot meanwhile
  boss.move->ToAttackMove({2, 0.5f, 0});  // the spot is 1 above: the attack offset
  EXPECT_EQ(boss.move->targetPosition, (ll::Vec3{2, 1.5f, 0}));
  Run(1);
  float step = static_cast<float>(2 * kFrame);  // Speed 2
  // The way is 9.5 - 1.5 = 8, and one frame covers Speed × frame time of it: with a frame of 1/60
  // s that is 1/30, or about 0.27.
  EXPECT_NEAR(boss.Object().Position().y, 9.5f - 8 * step, 1e-5f);
  // movePos holds the last frame's displacement, not a position.
  EXPECT_NEAR(boss.move->movePos.y, -8 * step, 1e-5f);
  // Each frame takes its share of what is left, so the distance shrinks about as 8 × e^(-2t):
  // after 10 seconds it is far below the tolerance.
  RunFor(10);
  EXPECT_NEAR(boss.Object().Position().y, 1.5f, 1e-3f);  // eased in, never past it
}

TEST_F(BossBody, BossesOnTheFieldAtOnceShareTheSpawnPointAndTakeTheirSpotsByTheirOffsetsAlone) {
  Load({{"b/boss.json", BossRecord(Phase(0, RangeAction(60)))}});
  StartStage();
  Only<BossSpawner>().Object().SetPosition({1, 10, 0});
  ::Boss& first = SpawnBoss();
  ::Boss& second = SpawnBoss();
  EXPECT_EQ(first.Object().Position(), (ll::Vec3{1, 9.5f, 0}));
  EXPECT_EQ(second.Object().Position(), first.Object().Position());  // no boss is sent aside
  // Both bosses come from one record, so the second gets an offset of its own by hand. At the side
  // lane, (3.2, -1, 0) plus this offset is (1.7, 1, 0.5).
  second.move->attackoffset = {-1.5f, 2, 0.5f};
  struct Case {
    const char* what;
    ll::Vec3 pos, first, second;  // the target's position; each boss's attack spot
  };
  for (const Case& c : std::vector<Case>{
           {"in the middle", {0, 0, 0}, {0, 1, 0}, {-1.5f, 2, 0.5f}},
           {"at a side lane", {3.2f, -1, 0}, {3.2f, 0, 0}, {1.7f, 1, 0.5f}},
           {"beyond the field's edge, where nothing holds it in", {6, 0, 1}, {6, 1, 1}, {4.5f, 2, 1.5f}},
           {"beyond the other edge", {-5, 0, 0}, {-5, 1, 0}, {-6.5f, 2, 0.5f}},
       }) {
    // ToAttackMove sets the target at once, so no frame has to run before the checks.
    first.move->ToAttackMove(c.pos);
    second.move->ToAttackMove(c.pos);
    EXPECT_EQ(first.move->targetPosition, c.first) << c.what;
    EXPECT_EQ(second.move->targetPosition, c.second) << c.what;
  }
}

TEST_F(BossBody, EnteringPlaysItsEntranceAndTakesOverTheBarsAndTheEffects) {
  ::Boss& boss = Enter();
  EXPECT_EQ(States("Body"), std::vector<std::string>{"Enter"});
  EXPECT_EQ(SoundsPlayed("BossEnter"), 1);
  // The effect player now holds this boss's own catalogue, so the effects a stage can show depend
  // on the boss that entered.
  EXPECT_EQ(EffectPlayer::Instance->effectss, Boss("b/boss").effectData);
  EXPECT_FALSE(boss.hp->hpSlider->Object().ActiveSelf());  // the shared bar shows it instead
  EXPECT_FLOAT_EQ(boss.hp->hp, 1000);
  EXPECT_FALSE(Bar().IsDead);
  EXPECT_FLOAT_EQ(Bar()._maxHp, 1000);
  EXPECT_EQ(States("Banner"), std::vector<std::string>{"Phase0"});
  EXPECT_EQ(boss.bossAttacker->_bossPhase->NowPhase(), 0);
  SkillElement& shown = *Only<SkillIconUI>().nowSkillElement;  // phase 0's first action
  EXPECT_TRUE(shown.skillIcon->Object().ActiveSelf());
  EXPECT_EQ(shown.skillIcon->sprite, db->Get<ll::Sprite>("ui/dot"));
  EXPECT_FLOAT_EQ(shown._cooldown, 3);
  EXPECT_FLOAT_EQ(shown.cooldownFill->fillAmount, 0);  // nothing charges before the attack step runs
}

TEST_F(BossBody, AHitShowsItsDamageOverTheBossAndOnTheBar) {
  ::Boss& boss = Enter();
  RunFor(1.2);  // past the bar's fill-in
  boss.GetDamage(12.5f, {1, 2, 0});
  // 1000 - 12.5 = 987.5, and the slider shows it as a share of the maximum: 987.5 / 1000 = 0.9875.
  EXPECT_EQ(Bar().hpText->text, "Hp: 987.5");
  EXPECT_FLOAT_EQ(Bar().slider->value, 0.9875f);
  EXPECT_EQ(SoundsPlayed("Hurt"), 1);
  std::vector<std::string> numbers;
  // The trace holds every label, the bar's text too; the object's name picks out the damage
  // numbers.
  for (auto& e : Traced("label"))
    if (e["object"].get<std::string>().ends_with("/Damage")) numbers.push_back(e["text"]);
  EXPECT_EQ(numbers, std::vector<std::string>{"12.5"});
}

TEST_F(BossBody, ItsDeathLeavesTheRegistryWinsAndEndsInItsDeathSequence) {
  ::Boss& boss = Enter();
  // A Ref turns false once its object is destroyed, whereas the plain reference would dangle and
  // must not be used after the death sequence.
  ll::Ref<::Boss> body = &boss;
  RunFor(1.2);  // past the bar's fill-in, which nothing stops
  boss.GetDamage(1000);
  Run(1);
  EXPECT_FALSE(EntityManager::ExistEntity(boss));
  EXPECT_TRUE(EntityManager::IsEnd());
  EXPECT_FALSE(EntityManager::IsLose());
  EXPECT_EQ(SoundsPlayed("Victory"), 1);
  EXPECT_TRUE(Bar().IsDead);
  // The text is emptied; it does not stay at a health of 0.
  EXPECT_EQ(Bar().hpText->text, "");
  EXPECT_EQ(States("Body").back(), "Dead");
  Run(10);
  EXPECT_EQ(SoundsPlayed("Victory"), 1);  // once: it has left the registry
  RunFor(0.5);
  EXPECT_FALSE(body);
}

TEST_F(BossBody, WithTwoBossesEitherDeathWinsAndTheBarThenIgnoresTheOther) {
  for (int dies : {0, 1}) {
    SCOPED_TRACE(dies);
    // Loading afresh for each round also restarts the count of sounds: the 2 victories expected
    // below hold in both rounds.
    Load({});
    StartStage();
    ::Boss* bosses[] = {&SpawnBoss(), &SpawnBoss()};
    RunFor(1.2);
    // Twice the full health: the slider must still stop at 0.
    bosses[dies]->GetDamage(2000);
    Run(1);
    EXPECT_TRUE(EntityManager::IsEnd());
    EXPECT_FALSE(EntityManager::IsLose());
    ::Boss& other = *bosses[1 - dies];
    other.GetDamage(100);
    EXPECT_EQ(Bar().hpText->text, "");
    EXPECT_FLOAT_EQ(Bar().slider->value, 0);
    EXPECT_FLOAT_EQ(other.hp->hp, 900);  // it still takes the damage
    other.GetDamage(900);  // a later death wins again
    Run(1);
    EXPECT_EQ(SoundsPlayed("Victory"), 2);
  }
}

TEST_F(BossBody, AStageStartEmptiesTheBarButLeavesItDeafUntilTheNextBoss) {
  ::Boss& boss = Enter();
  boss.GetDamage(1000);
  Run(1);
  StartStage();
  EXPECT_EQ(Bar().hpText->text, "");
  EXPECT_TRUE(Bar().IsDead);
  // While IsDead is set the bar drops updates, so this 50 must not appear.
  Bar().HpUpdate(50);
  EXPECT_EQ(Bar().hpText->text, "");
  SpawnBoss();
  EXPECT_FALSE(Bar().IsDead);
}

TEST_F(BossBody, ATemplateWithoutABossIsLoggedAndLeavesNothingBehind) {
  Load({});
  StartStage();
  BossData record = Boss("b/boss");  // the check refuses such a record; the spawner must not trust it
  record.VisualData.fab = db->Get<ll::ObjectTree>("fx/Hit");
  Only<BossSpawner>().Spawn(record);
  Run(1);
  // The whole list is compared, so a second error line would fail the test too.
  EXPECT_EQ(errorLines, std::vector<std::string>{"BossSpawner.Spawn() : the boss template has no Boss"});
  EXPECT_TRUE(world->FindAll<::Boss>().empty());
  EXPECT_EQ(EntityManager::Entities().size(), 1u);  // the field alone
}

}  // namespace
}  // namespace boss_test
