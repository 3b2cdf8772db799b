#pragma once

namespace ll {
class TypeRegistry;
}

/// Registers the boss, its HUD, the target positions and the player's field with their checks.
void RegisterBossTypes(ll::TypeRegistry& registry);
