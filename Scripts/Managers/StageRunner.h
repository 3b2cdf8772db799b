#pragma once
#include "Scripts/BossSpawner.h"
#include "Scripts/Data/MergeGridData.h"
#include "Scripts/Data/StageEntityData.h"
#include "Scripts/Managers/IngameCost.h"
#include "Scripts/Managers/IngameTimer.h"
#include "Scripts/PlayerFieldSpawner.h"
#include "Scripts/Struct/RunnerData.h"
#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

/// Runs the game: picks the stage, wires everything up for it, drives the purse and the clock,
/// notices the end, announces it and starts the next stage two seconds later.
class StageRunner : public ll::Component {
 public:
  // Test
  bool isTest = false;
  int selectStage = 0;
  float MoneyPerSc = 0;
  // Data
  StageEntityData* stageEntityData = nullptr;
  MergeGridData* mergeGridData = nullptr;
  // Object
  ll::Ref<BossSpawner> bossSpawner;
  ll::Ref<PlayerFieldSpawner> playerFieldSpawner;
  ll::Ref<IngameCost> ingameCost;
  ll::Ref<IngameTimer> ingameTimer;
  ll::Ref<SkillIconUI> skillIconUI;
  ll::Ref<AttackPosition> attackPosition;
  ll::Ref<ll::GameObject> moveWall;
  ll::Ref<ll::Text> stageText;
  ll::Ref<ll::Button> restartButton;
  RunnerData* runnerData = nullptr;

  bool isStart = false;

  void Start() override;
  void Update() override;
  /// Starts (or restarts) a stage at once.
  void StartGame();
  /// Announces the result, updates progress, clears the board and schedules the next start.
  void EndGame();
  /// Ends the match as a win at once.
  void BossDead();

  static void Describe(ll::Fields<StageRunner>& f) {
    f("isTest", &StageRunner::isTest)("selectStage", &StageRunner::selectStage)("MoneyPerSc", &StageRunner::MoneyPerSc)(
        "mergeGridData", &StageRunner::mergeGridData)("moveWall", &StageRunner::moveWall);
    f.Required("stageEntityData", &StageRunner::stageEntityData)
        .Required("ingameCost", &StageRunner::ingameCost)
        .Required("ingameTimer", &StageRunner::ingameTimer)
        .Required("stageText", &StageRunner::stageText)
        .Required("restartButton", &StageRunner::restartButton)
        .Required("runnerData", &StageRunner::runnerData);
  }

 private:
  void EndCheck();
  ll::Routine StartDelay();
};
