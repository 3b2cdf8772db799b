/*
 * Fills one registry with the engine's types by passing it to each module's own registration
 * function in turn, so a new module's types need a call here.
 */
#include "platform/PlatformTypes.h"

#include "platform/anim/AnimTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/content/Manifest.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/UiTypes.h"

namespace ll {

void RegisterPlatformTypes(TypeRegistry& registry) {
  RegisterContentKinds(registry);
  RegisterAudioTypes(registry);
  RegisterRenderTypes(registry);
  RegisterAnimTypes(registry);
  RegisterUiTypes(registry);
  RegisterPhysicsTypes(registry);
}

}  // namespace ll
