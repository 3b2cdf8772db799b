#include "Scripts/Managers/TimeScaleManager.h"

#include "platform/core/World.h"
#include "platform/ui/PointerInput.h"

ll::Ref<TimeScaleManager> TimeScaleManager::instance;

void TimeScaleManager::Update() {
  // Written every frame, so anything else that set the scale holds only until now.
  ll::World& world = GetWorld();
  if (isStop) world.SetTimeScale(0);
  else if (world.Get<ll::PointerInput>().TouchCount() > 0) world.SetTimeScale(slowTimeScale);
  else world.SetTimeScale(1);
}
