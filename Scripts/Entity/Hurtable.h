#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "Scripts/Data/HpData.h"
#include "Scripts/Entity/Hp.h"
#include "Scripts/Entity/Team.h"
#include "platform/core/Component.h"

class Entity;

/// What can be hit: a team and the health that damage goes to.
class Hurtable : public ll::Component {
 public:
  Team _team = Team::Player;  // every initialiser overwrites it
  ll::Ref<Hp> hp;

  /// Damage at the Hp component's own position.
  void GetDamage(float damage) { hp->Damaged(damage); }
  /// Damage landing at `hitPos`.
  void GetDamage(float damage, ll::Vec3 hitPos) { hp->Damaged(damage, hitPos); }
  /// The same as Dead; kept for trying deaths out by hand.
  void TestDead(Entity& entity) { Dead(entity); }

  template <class Self>
  static void Describe(ll::Fields<Self>& f) {
    LL_FIELD(f, _team);
    LL_FIELD(f, hp).Required();
  }

 protected:
  /// Whether the health has run out.
  bool IsDead() const { return hp->IsDead(); }
  /// Unit mode.
  void InitHp(const HpData& hpData, ll::Ref<ll::Animator> animator) { hp->Init(hpData, animator); }
  /// Boss mode.
  void InitHp(const HpData& hpData, ll::Ref<ll::Animator> animator, BossHpUI& bossHpUI, std::shared_ptr<BossPhase> bossPhase) {
    hp->Init(hpData, animator, bossHpUI, std::move(bossPhase));
  }
  /// Field mode.
  void InitHp(const HpData& hpData, std::function<void(float)> hpAction) { hp->Init(hpData, std::move(hpAction)); }
  /// Leaves the registry (no longer stepped nor targeted), then starts the death sequence.
  void Dead(Entity& entity);

  friend class EntityManager;  // which sends a boss into its death on the runner's say-so
};
