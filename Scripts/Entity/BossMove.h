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

  /// The boss holds where it stands until its first attack begins.
  void Init(const MoveData& moveData, ll::GameObject& root);
  /// One frame of the glide.
  void UpdateState();
  /// The attack spot becomes `pos` plus the attack offset. Bosses of a stage stand apart by the
  /// offsets their templates author.
  void ToAttackMove(ll::Vec3 pos);

  static void Describe(ll::Fields<BossMove>& f) { LL_FIELD(f, attackoffset); }
};
