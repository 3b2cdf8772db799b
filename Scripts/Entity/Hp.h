#pragma once
#include <functional>
#include <memory>

#include "Scripts/Data/HpData.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Slider.h"

class BossHpUI;
class BossPhase;
class Entity;

/// Health of one combatant: takes damage, keeps its displays current, gives hit feedback, marks
/// death and runs the death sequence. Its own position is the default hit point and the place of
/// the death effect.
class Hp : public ll::Component {
 public:
  float hp = 0;  // replaced by MaxHp at initialisation; never clamped, so overkill goes below 0
  ll::Ref<ll::Slider> hpSlider;  // small bar over a unit, shown only below full health; may be absent

  const HpData* _hpData = nullptr;
  ll::Ref<ll::Animator> _animator;           // may be absent: then death plays no "Dead" state
  ll::Ref<BossHpUI> _bossHpUI;               // boss mode only
  std::shared_ptr<BossPhase> _bossPhase;     // boss mode only: told the fraction after every change
  std::function<void(float)> _hpAction;      // field mode only: receives the health fraction

  /// True once health has reached 0 or less; only an initialiser sets it back.
  bool IsDead() const { return isDead_; }

  /// Boss mode: the shared bar fills in to MaxHp, the own slider hides, the tracker hears 1.
  void Init(const HpData& hpData, ll::Ref<ll::Animator> animator, BossHpUI& bossHpUI, std::shared_ptr<BossPhase> bossPhase);
  /// Unit mode: health from `hpData`, the slider (if any) refreshed.
  void Init(const HpData& hpData, ll::Ref<ll::Animator> animator);
  /// Field mode: the listener is told the health fraction now (1) and after every change.
  void Init(const HpData& hpData, std::function<void(float)> hpAction);

  /// Damage at this component's own position.
  void Damaged(float damage);
  /// Damage that lands at `damagedPosition` (where the hurt effect and, on a boss, the damage
  /// number show). Never refused, not even once dead; the killing hit and later ones give no feedback.
  /// A health never initialised (a body no fight set up) takes none.
  void Damaged(float damage, ll::Vec3 damagedPosition);
  /// Starts the death sequence of `entity`: "Dead" animation, DeadDelay seconds, effect, sound, gone.
  void Dead(Entity& entity);

  static void Describe(ll::Fields<Hp>& f) {
    LL_FIELD(f, hp);
    LL_FIELD(f, hpSlider);
  }

 private:
  void HpInit();
  void BossHpInit();
  void UpdateSlider();
  float Fraction() const { return hp / _hpData->MaxHp; }
  ll::Routine DeadDelay(ll::Ref<Entity> entity);

  bool isDead_ = false;
};
