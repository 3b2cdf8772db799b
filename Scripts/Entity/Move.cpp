/*
 * Walks a unit's root while flipping this component's own object to face the target. SetTarget
 * records a reference point, and UpdateState walks along the line from that point to the target's
 * current position. Init must run before UpdateState has a target to follow.
 */
#include "Scripts/Entity/Move.h"

#include "platform/core/World.h"

void Move::Init(const MoveData& moveData, ll::GameObject& entityTf, ll::Ref<ll::Animator> animator) {
  isMove = true;
  _moveData = &moveData;
  _entityTf = &entityTf;
  _animator = animator;
  if (_animator) _animator->Play("Run");  // a body without an animation still walks
}

void Move::UpdateState() {
  if (!_target) return;
  HorizontalRotation();
  if (!isMove) return;
  ll::Vec3 direction = _target->Position() - targetPosition;
  float length = direction.Length();
  // targetPosition shares the mover's height, so the walk is vertical unless the target went stale.
  direction = length > 0.00001f ? direction * (1 / length) : ll::Vec3{};
  _entityTf->Translate(direction * (_moveData->Speed * GetWorld().Time().delta));
}

void Move::SetTarget(ll::GameObject& target) {
  _target = &target;
  ll::Vec3 self = Object().Position();
  // With the mover at (1, 0) and the target at (3, 5) this gives (3, 0), so the walk direction is
  // (0, 5), straight up.
  targetPosition = {target.Position().x, self.y, self.z};
}

bool Move::TargetIsRight() const { return _target->Position().x - Object().Position().x > 0; }

void Move::HorizontalRotation() {
  // The whole local scale is overwritten, so a size set on this object would not last past the
  // next step.
  Object().SetLocalScale(TargetIsRight() ? ll::Vec3{-1, 1, 1} : ll::Vec3{1, 1, 1});
}

int Move::LeftAdditionalAngle() const { return TargetIsRight() ? 180 : 0; }

void Move::GetKnockback(ll::Vec3 normalized, float knockbackPower) { _entityTf->Translate(normalized * knockbackPower); }

void Move::GetKnockback(ll::Vec2 knockbackVector) { _entityTf->Translate({knockbackVector.x, knockbackVector.y, 0}); }
