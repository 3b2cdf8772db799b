#include "Scripts/Managers/TutorialManager.h"

#include "Scripts/Managers/TimeScaleManager.h"
#include "platform/core/World.h"

void TutorialManager::Start() {
  tutoButton->onClick.AddListener(this, [this] { ShowTutorial(); });
  backButton->onClick.AddListener(this, [this] { HideTutorial(); });
}

void TutorialManager::ShowTutorial() {
  tutorialPanel->SetActive(true);
  SetPaused(true);
}

void TutorialManager::HideTutorial() {
  tutorialPanel->SetActive(false);
  SetPaused(false);
}

void TutorialManager::SetPaused(bool paused) {
  // A scene without a pause controller still shows its panel; it only cannot stop the game.
  if (TimeScaleManager::instance) TimeScaleManager::instance->SetIsStop(paused);
  else GetWorld().GetLog().Error("TutorialManager: no TimeScaleManager to pause the game");
}
