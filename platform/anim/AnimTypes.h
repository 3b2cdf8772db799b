#pragma once

namespace ll {

class TypeRegistry;

/// The "Animation" asset kind, the Animator component and the check of their events (once).
void RegisterAnimTypes(TypeRegistry& registry);

}  // namespace ll
