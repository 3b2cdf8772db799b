#pragma once

namespace ll {

class TypeRegistry;

/// The "Sprite" asset kind and the SpriteRenderer, Camera and ParticleSystem components (idempotent).
void RegisterRenderTypes(TypeRegistry& registry);

}  // namespace ll
