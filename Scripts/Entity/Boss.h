#pragma once
#include "Scripts/Data/BossData.h"
#include "Scripts/Entity/BossAttacker.h"
#include "Scripts/Entity/BossMove.h"
#include "Scripts/Entity/Entity.h"
#include "Scripts/Patturn/AttackPosition.h"
#include "Scripts/UI/BossHpUI.h"
#include "Scripts/UI/SkillIconUI.h"
#include "platform/physics/CircleCollider.h"

/// A boss on the field: wires its health, glide, attack cycle and size together from its record,
/// and gives the registry its logic step. Its death wins the stage.
class Boss : public Entity {
 public:
  ll::Ref<BossAttacker> bossAttacker;
  ll::Ref<BossMove> move;
  ll::Ref<ll::GameObject> sizeObj;  // carries the boss's visual size
  ll::Ref<ll::CircleCollider> col;  // what the units' attacks find

  /// Readies a freshly spawned boss; the shared bar, skill bar and target positions follow it.
  void Init(Team team, const BossData& bossData, BossHpUI& bossHpUI, AttackPosition& attackPosition,
            float attackStartDelay, SkillIconUI& skillIconUI);
  /// Dead: leaves, reports the win and plays Victory; otherwise the attack step, then the glide.
  void UpdateLogic() override;

  static void Describe(ll::Fields<Boss>& f) {
    Entity::Describe(f);
    LL_FIELD(f, bossAttacker).Required();
    LL_FIELD(f, move).Required();
    LL_FIELD(f, sizeObj).Required();
    LL_FIELD(f, col).Required();
  }
};
