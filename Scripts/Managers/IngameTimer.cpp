/*
 * Adds up frame time against the fight time and passes it to the display.
 */
#include "Scripts/Managers/IngameTimer.h"

#include "Scripts/Managers/EntityManager.h"
#include "platform/core/World.h"

void IngameTimer::Init(float fightTime) {
  _fightTime = fightTime;
  if (ingameTimerUI) ingameTimerUI->SetFightTime(fightTime);
  timer = 0;
}

void IngameTimer::TimeUpdate() {
  timer += GetWorld().Time().delta;
  // Names the loser before StageRunner::EndCheck reads the result.
  if (timer >= _fightTime) EntityManager::EndGame(Team::Player);  // repeats while it holds
  if (ingameTimerUI) ingameTimerUI->TimeUpdate(timer);
}
