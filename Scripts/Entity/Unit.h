#pragma once
#include "Scripts/Data/EntityData.h"
#include "Scripts/Entity/Attacker.h"
#include "Scripts/Entity/Entity.h"
#include "Scripts/Entity/Move.h"
#include "platform/physics/CircleCollider.h"

/// One of the player's fighters: walks up to the target line and attacks the nearest enemy.
class Unit : public Entity {
 public:
  ll::Ref<Attacker> attacker;
  ll::Ref<Move> move;
  ll::Ref<ll::GameObject> sizeObj;    // carries the unit's visual size
  ll::Ref<ll::CircleCollider> col;    // what the boss's area queries find
  int grade = 0;

  /// Readies a freshly spawned unit for `team`; `target` is the line its range is measured to.
  void Init(Team team, const EntityData& entityData, ll::GameObject& target);
  /// Dead: the death and nothing else; otherwise the attack step, then the movement step.
  void UpdateLogic() override;
  /// The merge grade, which the boss's targeted skills rank.
  int GetGrade() const { return grade; }
  /// An immediate push by normalized × knockbackPower.
  void GetKnockback(ll::Vec3 normalized, float knockbackPower) { move->GetKnockback(normalized, knockbackPower); }
  /// An immediate push by the vector (the boss's skill hits).
  void GetKnockback(ll::Vec2 knockbackVector) { move->GetKnockback(knockbackVector); }

  static void Describe(ll::Fields<Unit>& f) {
    Entity::Describe(f);
    LL_FIELD(f, attacker).Required();
    LL_FIELD(f, move).Required();
    LL_FIELD(f, sizeObj).Required();
    LL_FIELD(f, col).Required();
  }

 protected:
  void SetEntityData(const EntityData& entityData, ll::GameObject& target);
};
