#include "Scripts/GameTypes.h"

#include "platform/content/TypeRegistry.h"

void RegisterGameTypes(ll::TypeRegistry& registry) {
  static bool registered = false;  // tests and the app may both ask
  if (registered) return;
  registered = true;
  (void)registry;
}
