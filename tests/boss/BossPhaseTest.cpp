// The phase tracker: the latch set by damage, the switch made by the boss's own step after its
// start delay, one phase at a time, with the banner and the skill bar following.
#include <gtest/gtest.h>

#include "tests/boss/BossFixture.h"

namespace boss_test {
namespace {

class Phases : public BossWorld {
 protected:
  /// A boss whose phases end at `thresholds` (the last ends nothing), phase n's action charging
  /// for n + 1 seconds so that the skill bar tells the phases apart.
  ::Boss& Enter(const std::vector<float>& thresholds, float attackStartDelay = 0) {
    std::string phases;
    for (std::size_t n = 0; n < thresholds.size(); ++n)
      phases += std::string(n ? "," : "") + Phase(thresholds[n], RangeAction(static_cast<float>(n + 1)));
    Load({{"b/boss.json", BossRecord(phases)}});
    StartStage("", attackStartDelay);
    ::Boss& boss = SpawnBoss();
    Run(1);
    return boss;
  }
  int NowPhase(::Boss& boss) const { return boss.bossAttacker->_bossPhase->NowPhase(); }
  std::vector<std::string> PercentLines() const {
    std::vector<std::string> lines;
    for (auto& line : infoLines)
      if (line.starts_with("percent: ")) lines.push_back(line);
    return lines;
  }
  float ShownCharge() const { return Only<SkillIconUI>().nowSkillElement->_cooldown; }
};

TEST_F(Phases, OneHitAcrossTwoThresholdsChangesOnePhaseTheNextHitTheOther) {
  ::Boss& boss = Enter({0.7f, 0.4f, 0});
  boss.GetDamage(200);  // 0.8
  Run(1);
  EXPECT_EQ(NowPhase(boss), 0);
  boss.GetDamage(600);  // 0.2: past both
  EXPECT_EQ(PercentLines(), std::vector<std::string>{"percent: 0.2"});
  EXPECT_EQ(NowPhase(boss), 0);  // latched; the switch waits for the boss's step
  Run(1);
  EXPECT_EQ(NowPhase(boss), 1);
  EXPECT_FLOAT_EQ(ShownCharge(), 2);
  Run(30);
  EXPECT_EQ(NowPhase(boss), 1);  // the new threshold is compared only at the next change of health
  boss.GetDamage(0.5f);
  Run(1);
  EXPECT_EQ(NowPhase(boss), 2);
  EXPECT_FLOAT_EQ(ShownCharge(), 3);
  EXPECT_EQ(States("Banner"), (std::vector<std::string>{"Phase0", "Phase1", "Phase2"}));
  EXPECT_EQ(boss.bossAttacker->nextPhaseData, nullptr);
}

TEST_F(Phases, AThresholdOfOneWaitsForTheFirstChangeOfHealth) {
  ::Boss& boss = Enter({1, 0});  // the fraction 1 at spawn comes before the tracker is set up
  Run(2);
  EXPECT_EQ(NowPhase(boss), 0);
  boss.GetDamage(0);  // any change of health reaches a threshold of 1
  Run(1);
  EXPECT_EQ(NowPhase(boss), 1);
}

TEST_F(Phases, ALatchDuringTheStartDelayTakesEffectInTheFirstStepAfterIt) {
  ::Boss& boss = Enter({0.5f, 0}, 1);
  boss.GetDamage(600);
  RunFor(0.9);
  EXPECT_EQ(NowPhase(boss), 0);
  RunFor(0.2);
  EXPECT_EQ(NowPhase(boss), 1);
}

TEST_F(Phases, TheLastPhaseLatchesWithoutEffect) {
  ::Boss& boss = Enter({0.9f});
  boss.GetDamage(500);
  Run(5);
  EXPECT_EQ(PercentLines(), std::vector<std::string>{"percent: 0.5"});
  EXPECT_EQ(NowPhase(boss), 0);
  EXPECT_EQ(States("Banner"), std::vector<std::string>{"Phase0"});
}

TEST_F(Phases, ABossWithoutPhasesIsLoggedAndStandsWithoutOne) {
  Load({});
  StartStage();
  BossData record = Boss("b/boss");  // the check refuses such a record; the boss must not trust it
  record.PhaseDatas.clear();
  Only<BossSpawner>().Spawn(record);
  Run(3);
  EXPECT_EQ(errorLines, std::vector<std::string>{"BossAttacker.Init() : bossData has no phase"});
  auto bosses = world->FindAll<::Boss>();
  ASSERT_EQ(bosses.size(), 1u);
  bosses[0]->GetDamage(900);
  Run(1);
  EXPECT_EQ(bosses[0]->bossAttacker->nextPhaseData, nullptr);
}

}  // namespace
}  // namespace boss_test
