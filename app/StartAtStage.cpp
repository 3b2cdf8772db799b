/*
 * Looks the runner up in the world, so the scene must already be instantiated; `selectStage`
 * changes only under `isTest`.
 */
#include "app/StartAtStage.h"

#include "Scripts/Managers/StageRunner.h"

namespace lastline {

bool StartAtStage(ll::World& world, int stage) {
  auto* runner = world.FindFirst<StageRunner>();
  if (!runner) return false;
  runner->Progress().SelectStage = stage;
  if (runner->isTest) runner->selectStage = stage;
  return true;
}

}  // namespace lastline
