#pragma once
#include <vector>

#include "Scripts/Data/AttackerData.h"
#include "Scripts/Entity/Team.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/physics/CircleCollider.h"

class Move;

/// A unit's weapon: picks the nearest enemy, keeps the attack rhythm, aims, and lands the hit when
/// its "Attack" animation calls Attack. It sits on the weapon object, whose rotation it turns; the
/// aim is worked out for an unmirrored weapon, so keep the weapon off the object that Move flips.
class Attacker : public ll::Component {
 public:
  // What every frame's attack step reads comes first, so that it spans as few lines as it can.
  const AttackerData* _attackerData = nullptr;
  ll::Ref<Move> _move;
  /// Warning: may refer to a combatant that has since died or been removed; test before use.
  ll::Ref<ll::GameObject> nearestTarget;
  ll::Ref<ll::GameObject> posYTarget;  // the target line that range is measured to
  ll::Ref<ll::GameObject> weaponTransform;
  ll::Ref<ll::GameObject> _entityTf;
  float timer = 0;  // seconds into the current attack cycle
  Team _team = Team::Player;
  bool IsAttacking = false;

  ll::Ref<ll::Animator> _weaponAnimator;  // plays "Attack", which calls Attack at the hit
  ll::Ref<ll::GameObject> shootPoint;     // where shots appear; the weapon itself when absent
  ll::Ref<ll::Animator> _animator;

  /// Readies the weapon for its unit; `target` is the target line.
  void Init(const AttackerData& attackerData, Move& move, Team team, ll::GameObject& entityTf,
            ll::Ref<ll::Animator> animator, ll::GameObject& target);
  /// The unit's attack step: choose the target, walk or stand, start attacks on the Recovery rhythm.
  void UpdateState();
  /// The hit, called by the weapon's animation: a shot, an area hit or a single hit.
  void Attack();

  static void Describe(ll::Fields<Attacker>& f) {
    LL_FIELD(f, _weaponAnimator).Required();
    LL_FIELD(f, shootPoint);
    LL_OPERATION(f, Attack);
  }

 private:
  void UpdateTarget();
  /// The target's height above the unit, signed.
  float GetDistance(const ll::GameObject& t) const { return t.Position().y - _entityTf->Position().y; }
  bool IsClose() const { return GetDistance(*posYTarget) <= _attackerData->Range; }
  void EaseWeaponTowards(ll::Quat rotation);
  float AimAngle() const;
  void Shoot();
  void HitArea();
  void HitSingle();

  std::vector<ll::CircleCollider*> inRadius_;  // reused so area hits allocate nothing
};
