/*
 * Looks the component up by name before adding it, so a repeated call changes nothing.
 */
#include "platform/physics/PhysicsTypes.h"

#include "platform/content/TypeRegistry.h"
#include "platform/physics/CircleCollider.h"

namespace ll {

void RegisterPhysicsTypes(TypeRegistry& registry) {
  if (registry.FindComponent("CircleCollider")) return;
  registry.AddComponent<CircleCollider>();
}

}  // namespace ll
