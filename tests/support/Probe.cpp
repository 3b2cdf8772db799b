/*
 * Registers the platform's and the game's types, then the two test components, in the global
 * registry that test content is loaded with.
 */
#include "tests/support/Probe.h"

#include "Scripts/GameTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/content/Manifest.h"
#include "platform/content/TypeRegistry.h"

namespace test {

void RegisterTestTypes() {
  auto& registry = ll::TypeRegistry::Global();
  ll::RegisterPlatformTypes(registry);
  RegisterGameTypes(registry);
  registry.AddComponent<Probe>();
  registry.AddComponent<Other>();
}

}  // namespace test
