#pragma once
#include "Scripts/Data/MoveData.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

/// A boss's glide: every frame it closes Speed × frame time of the way to the spot it attacks from.
/// It never moves otherwise: no walking to targets, no knockback, no turning.
class BossMove : public ll::Component {
 public:
  const MoveData* _moveData = nullptr;
  ll::Ref<ll::GameObject> _entityTf;  // the boss's root: what glides
  ll::Vec3 targetPosition;            // the attack spot
  ll::Vec3 attackoffset;              // added to every attack spot
  ll::Vec3 movePos;                   // the step of the last frame
  float side = 0;       // sideways from every attack spot, to stand apart from others
  float otherSide = 0;  // the side step taken instead where `side` would leave the field

  /// The boss holds where it stands until its first attack begins.
  void Init(const MoveData& moveData, ll::GameObject& root);
  /// One frame of the glide.
  void UpdateState();
  /// The attack spot becomes `pos` plus the attack offset and the side step. Where the side step
  /// would take the boss's middle so far from the field's that some of it would not show, the
  /// other side step is taken, kept within that room. Without a side step the spot is as given.
  void ToAttackMove(ll::Vec3 pos);

  static void Describe(ll::Fields<BossMove>& f) { LL_FIELD(f, attackoffset); }
};
