#pragma once

namespace ll {

class TypeRegistry;

/// The "Sprite" asset kind: {"file": "x.png"} below the content root, or {"shape": ..., "size": ...}.
void RegisterSpriteKind(TypeRegistry& registry);

}  // namespace ll
