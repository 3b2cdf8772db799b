/*
 * Ties a circle to its world's Physics2D from Awake until destruction, and works out the world
 * centre and radius that each sync packs for queries.
 */
#include "platform/physics/CircleCollider.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/physics/Physics2D.h"

namespace ll {

CircleCollider::~CircleCollider() {
  if (system_) system_->Remove(*this);
}

void CircleCollider::Awake() {
  system_ = &GetWorld().Get<Physics2D>();
  system_->Add(*this);
}

Vec2 CircleCollider::WorldCenter() const {
  const GameObject& object = Object();
  Vec3 position = object.Position();
  if (offset == Vec2{}) return position.XY();  // the usual case skips two walks up the parents
  Vec3 scale = object.WorldScale();
  // Scale first, then rotate, then translate: offset (1, 0) at scale 2 and a quarter turn
  // counter-clockwise lands (0, 2) from the position.
  return (position + object.Rotation() * Vec3{offset.x * scale.x, offset.y * scale.y, 0}).XY();
}

float CircleCollider::WorldRadius() const {
  Vec3 scale = Object().WorldScale();
  return std::max(radius, 0.f) * std::max(std::abs(scale.x), std::abs(scale.y));
}

}  // namespace ll
