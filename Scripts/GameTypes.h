#pragma once

namespace ll {
class TypeRegistry;
}

/// Registers every component type, record kind and content check of the game.
void RegisterGameTypes(ll::TypeRegistry& registry);
