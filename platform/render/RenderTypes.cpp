/*
 * Registers the sprite kind and the render components in one go; finding the "Sprite" kind stands
 * for the whole set, so a repeated call adds nothing.
 */
#include "platform/render/RenderTypes.h"

#include "platform/content/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteAsset.h"
#include "platform/render/SpriteRenderer.h"

namespace ll {

void RegisterRenderTypes(TypeRegistry& registry) {
  if (registry.FindKind("Sprite")) return;
  RegisterSpriteKind(registry);
  registry.AddComponent<SpriteRenderer>();
  registry.AddComponent<Camera>();
  registry.AddComponent<ParticleSystem>();
}

}  // namespace ll
