#include "Scripts/Managers/StageRunner.h"

#include <algorithm>
#include <string>

#include "Scripts/Entity/PhaseAction.h"
#include "Scripts/Managers/EntityManager.h"
#include "Scripts/Managers/SoundManager.h"
#include "Scripts/UI/TextSpawner.h"
#include "platform/core/World.h"

namespace {

// The smaller of the highest stage and the one after `stage`, without stepping past the largest
// int when an authored record holds it.
int NextStage(int stage, int highest) { return stage >= highest ? highest : stage + 1; }

}  // namespace

void StageRunner::Start() {
  if (SoundManager::Instance) SoundManager::Instance->PlayBGM("IngameBGM");
  StartGame();
  ShowTutorialOnFirstPlay();
  restartButton->onClick.AddListener(this, [this] { StartGame(); });
}

void StageRunner::ShowTutorialOnFirstPlay() {
  // Only this step reads the flag: the tutorial opens at most once per load of the scene, and
  // only while the progress record says it was never shown.
  if (Progress().ShowTutorial) {
    tutorialManager->HideTutorial();
    return;
  }
  Progress().ShowTutorial = true;
  tutorialManager->ShowTutorial();
}

void StageRunner::StartGame() {
  GetWorld().GetLog().Info("Game Start");
  EntityManager::Init();
  if (PhaseAction::Instance) PhaseAction::Instance->Play("Phase0");
  isStart = true;
  stageText->SetText("Stage " + std::to_string(Progress().SelectStage));
  int stage = isTest ? selectStage : std::min(stageEntityData->GetMaxStage(), Progress().SelectStage);
  const StageEntityInfo* info = stageEntityData->GetData(stage);
  if (!info) {
    // The lookup has logged the missing number; there is nothing to set up, so the stage stays
    // not started rather than running on a record that does not exist.
    isStart = false;
    return;
  }
  skillIconUI->Init();
  ingameCost->Init(MoneyPerSc);
  const StageWaveInfo* waves = info->stageWaveData ? &info->stageWaveData->GetData() : nullptr;
  bossSpawner->Init(waves, *attackPosition, info->AttackStartDelay, *skillIconUI);
  playerFieldSpawner->SpawnPlayerField(*info->playerFieldData, *attackPosition, *moveWall);
  cellPads->Init(*mergeGridData);
  cellSpawner->Init(*cellPads, *playerEntitySpawner, *mergeGridData);
  buttonSpawner->Init(*info, *ingameCost, *cellPads);
  ingameTimer->Init(info->FightTime);
}

void StageRunner::Update() {
  if (!isStart) return;
  ingameCost->CostUpdate();
  ingameTimer->TimeUpdate();
  EndCheck();
}

void StageRunner::EndCheck() {
  if (EntityManager::IsEnd() || ingameTimer->IsEnd()) {
    isStart = false;
    EndGame();
  }
}

void StageRunner::EndGame() {
  GetWorld().GetLog().Info("Game End");
  bool lost = EntityManager::IsLose();
  if (TextSpawner::Instance) TextSpawner::Instance->Spawn(TextType::Toast, lost ? "LOSE" : "WIN");
  if (SoundManager::Instance) SoundManager::Instance->PlaySFX(lost ? SoundType::Lose : SoundType::Victory);
  if (!lost)
    Progress().SelectStage = isTest ? selectStage : NextStage(Progress().SelectStage, stageEntityData->GetMaxStage());
  cellSpawner->DestroyAll();
  StartRoutine(StartDelay());
}

void StageRunner::BossDead() {
  EntityManager::EndGame(Team::Enemy);
  EntityManager::DeadBoss();
  isStart = false;
  EndGame();
}

ll::Routine StageRunner::StartDelay() {
  co_await ll::Wait{2};
  StartGame();
}
