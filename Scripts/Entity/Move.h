#pragma once
#include "Scripts/Data/MoveData.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

/// A unit's walking and facing. It moves the unit's root and flips the object it sits on towards
/// the target, so it belongs on a child that carries the unit's looks.
class Move : public ll::Component {
 public:
  // What every frame reads first.
  ll::Ref<ll::GameObject> _target;
  ll::Vec3 targetPosition;  // where the target stood (at this mover's height) when it was set
  bool isMove = true;
  const MoveData* _moveData = nullptr;
  ll::Ref<ll::GameObject> _entityTf;  // the unit's root: what walks
  ll::Ref<ll::Animator> _animator;

  /// Starts walking and plays "Run", which stays for the unit's whole life.
  void Init(const MoveData& moveData, ll::GameObject& entityTf, ll::Ref<ll::Animator> animator);
  /// Faces the target and, while walking, steps towards it at Speed.
  void UpdateState();
  /// Walks towards `target`, measuring from where it stands now at this mover's height.
  void SetTarget(ll::GameObject& target);
  /// Walks again from the next movement step.
  void OnMove() { isMove = true; }
  /// Stands still (facing still follows the target).
  void OffMove() { isMove = false; }
  /// 180 while the target is to the right (the looks are flipped), else 0.
  int LeftAdditionalAngle() const;
  /// An immediate jump of the root by normalized × knockbackPower.
  void GetKnockback(ll::Vec3 normalized, float knockbackPower);
  /// An immediate jump of the root by the vector.
  void GetKnockback(ll::Vec2 knockbackVector);

  static void Describe(ll::Fields<Move>& f) {
    LL_FIELD(f, isMove);
  }

 private:
  void HorizontalRotation();
  bool TargetIsRight() const;
};
