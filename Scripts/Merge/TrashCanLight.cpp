/*
 * Sets the light afresh on every update, so it needs no drag events.
 */
#include "Scripts/Merge/TrashCanLight.h"

#include "platform/core/World.h"
#include "platform/ui/PointerInput.h"

void TrashCanLight::Update() {
  if (area && light) light->enabled = GetWorld().Get<ll::PointerInput>().DraggingOver(area->ScreenRect());
}
