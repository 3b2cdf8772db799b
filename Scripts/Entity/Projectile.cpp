#include "Scripts/Entity/Projectile.h"

#include <cmath>
#include <numbers>

#include "Scripts/Entity/Hurtable.h"
#include "platform/core/World.h"

namespace {
constexpr float kArrivalDistance = 0.3f;
constexpr float kDegrees = 180 / std::numbers::pi_v<float>;
}  // namespace

void Projectile::Init(ll::GameObject& target, float damage, float speed, ll::Vec3 randomOffset) {
  _nearestTarget = &target;
  _damage = damage;
  _speed = speed;
  _randomOffsetPos = target.Position() + randomOffset;
  ll::Vec3 self = Object().Position();
  Object().Rotate(std::atan2(_randomOffsetPos.y - self.y, _randomOffsetPos.x - self.x) * kDegrees, {0, 0, 1});
}

void Projectile::Update() {
  auto& world = GetWorld();
  if (!_nearestTarget) {
    world.Destroy(Object());
    return;
  }
  ll::Vec3 self = Object().Position();
  ll::Vec2 toAim = _randomOffsetPos.XY() - self.XY();
  float distance = std::hypot(toAim.x, toAim.y);
  // Tested before moving: the hit lands in the frame after the shot comes close.
  if (distance < kArrivalDistance) {
    // A dead target that is still there takes the hit all the same.
    if (auto* hurtable = _nearestTarget->GetComponent<Hurtable>()) hurtable->GetDamage(_damage, _randomOffsetPos);
    world.Destroy(Object());
    return;
  }
  float step = _speed * world.Time().delta;
  ll::Vec2 next = step >= distance ? _randomOffsetPos.XY() : self.XY() + toAim * (step / distance);
  Object().SetPosition({next.x, next.y, 0});
}
