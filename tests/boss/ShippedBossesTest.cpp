// The shipped bosses fight with the whole repertoire, and a player's run of the shipped game shows
// each of their hits in the trace: the mark, the attack's state, its line, sound and effect, and the
// damage it does.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "Scripts/Data/BossData.h"
#include "app/Session.h"
#include "tests/support/TempContent.h"
#include "tests/support/TracedEvents.h"

namespace {

TEST(ShippedBosses, EachUsesBothActionKindsBothShapesAndKnockbackAndTheRosterVariesItsAttacks) {
  ll::ContentErrors errors;
  auto db = lastline::LoadContent(LASTLINE_SHIPPED_CONTENT, errors);
  ASSERT_FALSE(errors.HasErrors()) << errors.All().front().ToString();
  std::set<ActionAnimationType> animations;
  bool shootsOrStrikesAround = false;
  auto bosses = db->AllOf<BossData>();
  ASSERT_FALSE(bosses.empty());
  for (const ll::AssetEntry* entry : bosses) {
    SCOPED_TRACE(entry->id);
    const auto& boss = *static_cast<const BossData*>(entry->value.get());
    std::set<ActionType> kinds;
    std::set<RangeShape> shapes;
    bool pushes = false;
    for (const PhaseData& phase : boss.PhaseDatas)
      for (const ActionData& action : phase.ActionDatas) {
        const SkillAttackData& skill = action.skillAttackData;
        kinds.insert(skill.actionType);
        shapes.insert(skill.rangeShape);
        animations.insert(skill.actionAnimationType);
        pushes |= skill.knockbackVector.x != 0 || skill.knockbackVector.y != 0;
      }
    EXPECT_EQ(kinds.size(), 2u);
    EXPECT_EQ(shapes.size(), 2u);
    EXPECT_TRUE(pushes);
    shootsOrStrikesAround |= boss.attackerData.Projectile || boss.attackerData.radius > 0;
  }
  EXPECT_GE(animations.size(), 3u);
  EXPECT_TRUE(shootsOrStrikesAround);
}

class ShippedFight : public ::testing::Test {
 protected:
  /// Plays the shipped first stage for `seconds`, buying a swordsman every few seconds.
  void Play(double seconds) {
    std::ofstream script(data.Path() / "buy.script");
    for (int at = 5; at < seconds; at += 4) script << at << " buy 0\n";
    script.close();
    lastline::Options options;
    options.content = LASTLINE_SHIPPED_CONTENT;
    options.dataDir = data.Path();
    options.trace = true;
    options.skipTutorial = true;
    options.script = data.Path() / "buy.script";
    std::ostringstream err;
    auto session = lastline::Session::Open(options, err, trace);
    ASSERT_NE(session, nullptr) << err.str();
    session->RunFor(seconds, 1.0 / 60);
    std::istringstream in(trace.str());
    for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
  }
  /// The first event at or after `from` (and in frame `frame` when given) that holds every field of
  /// `fields`, or events.size().
  std::size_t Find(std::size_t from, const nlohmann::json& fields, long frame = -1) const {
    for (std::size_t i = from; i < events.size(); ++i) {
      if (frame >= 0 && events[i]["frame"] != frame) continue;
      bool all = true;
      for (auto& [key, value] : fields.items()) {
        const auto& has = events[i].value(key, nlohmann::json());
        all &= value.is_string() && has.is_string() ? has.get<std::string>().starts_with(value.get<std::string>()) : has == value;
      }
      if (all) return i;
    }
    return events.size();
  }
  long FrameOf(std::size_t i) const { return events[i]["frame"]; }

  test::TempDir data;
  std::ostringstream trace;
  std::vector<nlohmann::json> events;
};

TEST_F(ShippedFight, ASkillHitIsMarkedBegunLandedHeardAndShown) {
  Play(40);
  const std::size_t none = events.size();
  // "RangeAttack" is written at a range hit, "TargetAttack" when a target attack begins.
  for (const char* line : {"RangeAttack", "TargetAttack"}) {
    SCOPED_TRACE(line);
    std::size_t logged = Find(0, {{"type", "log"}, {"message", line}});
    ASSERT_NE(logged, none);
    // The hit's frame: the marks go, the action's effect appears and an attack sound plays.
    std::size_t unmarked = Find(logged, {{"type", "active"}, {"object", "AttackPosition/"}, {"value", false}});
    ASSERT_NE(unmarked, none);
    long frame = FrameOf(unmarked);
    if (std::string(line) == "RangeAttack") {
      EXPECT_EQ(frame, FrameOf(logged));
    }
    std::size_t effect = Find(logged, {{"type", "spawn"}, {"object", "EffectPlayer/"}}, frame);
    EXPECT_NE(effect, none);
    EXPECT_NE(Find(logged, {{"type", "sound"}, {"name", "Boss"}}, frame), none);
    // Before it: a mark was shown and the boss's body played an attack state.
    bool marked = false, played = false;
    for (std::size_t i = 0; i < unmarked; ++i) {
      marked |= events[i]["type"] == "active" && events[i]["object"].get<std::string>().starts_with("AttackPosition/") &&
                events[i]["value"] == true;
      played |= events[i]["type"] == "anim" && events[i]["object"] == "Demon/Size/Body" && events[i]["state"] != "Idle" &&
                events[i]["state"] != "Enter";
    }
    EXPECT_TRUE(marked);
    EXPECT_TRUE(played);
  }
}

TEST_F(ShippedFight, ANormalShotIsFiredHeardAndDamagesWhatItWasAimedAt) {
  Play(40);
  const std::size_t none = events.size();
  std::size_t begun = Find(0, {{"type", "anim"}, {"object", "Demon/Size/Body"}, {"state", "Attack"}});
  ASSERT_NE(begun, none);
  std::size_t shot = Find(begun, {{"type", "spawn"}, {"template", "templates/bosses/Fireball"}});
  ASSERT_NE(shot, none);
  EXPECT_NE(Find(shot, {{"type", "sound"}, {"name", "DemonShoot"}}, FrameOf(shot)), none);
  EXPECT_NE(Find(shot, {{"type", "sound"}, {"name", "BossAttack"}}, FrameOf(shot)), none);
  std::size_t landed = Find(shot, {{"type", "destroy"}, {"object", "Fireball"}});
  ASSERT_NE(landed, none);
  // It lands where it was aimed, on a unit or on the field, in the frame it vanishes.
  std::size_t damage = Find(shot, {{"type", "damage"}}, FrameOf(landed));
  ASSERT_NE(damage, none);
  EXPECT_NE(events[damage]["object"], "Demon");
  // Over the fight both the field and the swordsmen bought meanwhile are hurt.
  EXPECT_NE(Find(0, {{"type", "damage"}, {"object", "PlayerFieldSpawner/PlayerField"}}), none);
  EXPECT_NE(Find(0, {{"type", "damage"}, {"object", "Sword"}}), none);
}

}  // namespace
