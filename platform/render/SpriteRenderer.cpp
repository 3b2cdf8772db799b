/*
 * Keeps a world sprite in the renderer's list from Awake until destruction.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/World.h"
#include "platform/render/Renderer.h"

namespace ll {

SpriteRenderer::~SpriteRenderer() {
  if (renderer_) renderer_->Remove(*this);
}

void SpriteRenderer::Awake() {
  renderer_ = &GetWorld().Get<Renderer>();
  renderer_->Add(*this);
}

Vec2 SpriteRenderer::BaseSize() const {
  // One side other than 0 is enough: [2, 0] is returned as it stands.
  if (size.x != 0 || size.y != 0) return size;
  return sprite ? sprite->WorldSize() : Vec2{};
}

}  // namespace ll
