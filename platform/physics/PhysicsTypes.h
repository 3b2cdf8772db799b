#pragma once

namespace ll {

class TypeRegistry;

/// The CircleCollider component (once).
void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace ll
