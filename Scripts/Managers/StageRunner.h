#pragma once
#include "Scripts/BossSpawner.h"
#include "Scripts/ButtonSpawner.h"
#include "Scripts/Data/MergeGridData.h"
#include "Scripts/Data/StageEntityData.h"
#include "Scripts/EntitySpawner.h"
#include "Scripts/Managers/IngameCost.h"
#include "Scripts/Managers/IngameTimer.h"
#include "Scripts/Managers/TutorialManager.h"
#include "Scripts/Merge/CellPads.h"
#include "Scripts/Merge/CellSpawner.h"
#include "Scripts/PlayerFieldSpawner.h"
#include "Scripts/Struct/RunnerData.h"
#include "platform/core/Component.h"
#include "platform/core/World.h"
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
  const StageEntityData* stageEntityData = nullptr;
  const MergeGridData* mergeGridData = nullptr;
  // Object
  ll::Ref<EntitySpawner> playerEntitySpawner;
  ll::Ref<ButtonSpawner> buttonSpawner;
  ll::Ref<CellSpawner> cellSpawner;
  ll::Ref<CellPads> cellPads;
  ll::Ref<BossSpawner> bossSpawner;
  ll::Ref<PlayerFieldSpawner> playerFieldSpawner;
  ll::Ref<IngameCost> ingameCost;
  ll::Ref<TutorialManager> tutorialManager;
  ll::Ref<IngameTimer> ingameTimer;
  ll::Ref<SkillIconUI> skillIconUI;
  ll::Ref<AttackPosition> attackPosition;
  ll::Ref<ll::GameObject> moveWall;
  ll::Ref<ll::Text> stageText;
  ll::Ref<ll::Button> restartButton;
  const RunnerData* runnerData = nullptr;  // read through Progress(): the game changes it

  bool isStart = false;

  void Start() override;
  void Update() override;
  /// Starts (or restarts) a stage at once.
  void StartGame();
  /// Announces the result, updates progress, clears the board and schedules the next start.
  void EndGame();
  /// Ends the match as a win at once.
  void BossDead();
  /// This run's progress record: the stage to play next and whether the tutorial was shown.
  RunnerData& Progress() { return GetWorld().LiveCopy(*runnerData); }

  static void Describe(ll::Fields<StageRunner>& f) {
    LL_FIELD(f, isTest);
    LL_FIELD(f, selectStage);
    LL_FIELD(f, MoneyPerSc);
    LL_FIELD(f, mergeGridData).Required();
    LL_FIELD(f, moveWall).Required();
    LL_FIELD(f, playerEntitySpawner).Required();
    LL_FIELD(f, buttonSpawner).Required();
    LL_FIELD(f, cellSpawner).Required();
    LL_FIELD(f, cellPads).Required();
    LL_FIELD(f, stageEntityData).Required();
    LL_FIELD(f, ingameCost).Required();
    LL_FIELD(f, tutorialManager).Required();
    LL_FIELD(f, ingameTimer).Required();
    LL_FIELD(f, stageText).Required();
    LL_FIELD(f, restartButton).Required();
    LL_FIELD(f, runnerData).Required();
    LL_FIELD(f, bossSpawner).Required();
    LL_FIELD(f, playerFieldSpawner).Required();
    LL_FIELD(f, skillIconUI).Required();
    LL_FIELD(f, attackPosition).Required();
  }

 private:
  void ShowTutorialOnFirstPlay();
  void EndCheck();
  ll::Routine StartDelay();
};
