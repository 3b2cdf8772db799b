#include "Scripts/Entity/Hp.h"

#include "Scripts/Data/DecimalText.h"
#include "Scripts/Entity/BossPhase.h"
#include "Scripts/Entity/Entity.h"
#include "Scripts/Managers/EffectPlayer.h"
#include "Scripts/Managers/SoundManager.h"
#include "Scripts/UI/BossHpUI.h"
#include "Scripts/UI/TextSpawner.h"
#include "platform/core/World.h"

void Hp::Init(const HpData& hpData, ll::Ref<ll::Animator> animator, BossHpUI& bossHpUI,
              std::shared_ptr<BossPhase> bossPhase) {
  _animator = animator;
  _bossHpUI = &bossHpUI;
  isDead_ = false;
  _hpData = &hpData;
  _bossPhase = std::move(bossPhase);
  bossHpUI.Init(hpData.MaxHp);
  // The shared bar shows a boss's health; its own small one stays hidden.
  if (hpSlider) hpSlider->Object().SetActive(false);
  BossHpInit();
}

void Hp::BossHpInit() {
  hp = _hpData->MaxHp;
  if (_bossPhase) _bossPhase->UpdatePhase(hp / _hpData->MaxHp);
}

void Hp::Init(const HpData& hpData, ll::Ref<ll::Animator> animator) {
  _animator = animator;
  isDead_ = false;
  _hpData = &hpData;
  HpInit();
}

void Hp::Init(const HpData& hpData, std::function<void(float)> hpAction) {
  isDead_ = false;
  _hpData = &hpData;
  _hpAction = std::move(hpAction);
  HpInit();
}

void Hp::HpInit() {
  hp = _hpData->MaxHp;
  UpdateSlider();
}

void Hp::UpdateSlider() {
  float fraction = Fraction();
  if (_bossHpUI) {
    _bossHpUI->HpUpdate(hp);
    if (_bossPhase) _bossPhase->UpdatePhase(fraction);
    return;
  }
  if (_hpAction) _hpAction(fraction);
  if (!hpSlider) return;
  hpSlider->SetValue(fraction);
  // The slider's clamp decides: overkill reads as empty, and a full bar is not shown at all.
  hpSlider->Object().SetActive(hpSlider->value < 1);
}

void Hp::Damaged(float damage) { Damaged(damage, Object().Position()); }

void Hp::Damaged(float damage, ll::Vec3 damagedPosition) {
  // A body no fight set up (its template used as an effect or a face) has a collider in the way of
  // area hits but no health to lose.
  if (!_hpData) return;
  hp -= damage;
  // Units and the field show no number: the trace is where their hits can be followed.
  if (ll::Trace& trace = GetWorld().GetTrace(); trace.Enabled())
    trace.Emit("damage", {{"object", Object().Path()}, {"damage", damage}, {"hp", hp}});
  UpdateSlider();
  if (hp <= 0) {
    // The killing blow is silent; the death sequence gives the feedback.
    isDead_ = true;
    return;
  }
  if (SoundManager::Instance) SoundManager::Instance->PlaySFX(SoundType::Hurt);
  if (EffectPlayer::Instance) EffectPlayer::Instance->PlayEffect(_hpData->HurtEffectType, damagedPosition);
  if (_bossHpUI && TextSpawner::Instance) TextSpawner::Instance->Spawn(TextType::Damage, DecimalText(damage), damagedPosition);
}

void Hp::Dead(Entity& entity) {
  if (_bossHpUI) _bossHpUI->Dead();
  StartRoutine(DeadDelay(&entity));
}

ll::Routine Hp::DeadDelay(ll::Ref<Entity> entity) {
  if (_animator) _animator->Play("Dead");
  ll::Wait delay{_hpData->DeadDelay};
  co_await delay;
  // A stage restart may have removed the body meanwhile: then nothing is left to bury.
  if (!entity) co_return;
  if (EffectPlayer::Instance) EffectPlayer::Instance->PlayEffect(_hpData->DeadEffectType, Object().Position());
  if (SoundManager::Instance) SoundManager::Instance->PlaySFX(SoundType::Dead);
  GetWorld().Destroy(entity->Object());
}
