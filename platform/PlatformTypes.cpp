#include "platform/PlatformTypes.h"

#include "platform/audio/AudioTypes.h"
#include "platform/content/Manifest.h"

namespace ll {

void RegisterPlatformTypes(TypeRegistry& registry) {
  RegisterContentKinds(registry);
  RegisterAudioTypes(registry);
}

}  // namespace ll
