/*
 * Awake tries the music once: without a SoundManager instance at that moment, none starts here.
 */
#include "Scripts/GameInit.h"

#include "Scripts/Managers/SoundManager.h"
#include "platform/core/World.h"

void GameInit::Awake() {
  GetWorld().SetTargetFrameRate(60);
  if (SoundManager::Instance) SoundManager::Instance->PlayBGM("IngameBGM");
}
