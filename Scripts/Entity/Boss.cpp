/*
 * Sets up one boss from its record and steps it: health and attacks are joined in Init, then each
 * step either ends the stage or attacks and glides.
 */
#include "Scripts/Entity/Boss.h"

#include <memory>

#include "Scripts/Managers/EffectPlayer.h"
#include "Scripts/Managers/EntityManager.h"
#include "Scripts/Managers/SoundManager.h"

void Boss::Init(Team team, const BossData& bossData, BossHpUI& bossHpUI, AttackPosition& attackPosition,
                float attackStartDelay, SkillIconUI& skillIconUI) {
  // Shared by the health and the attacker, so damage noted on one side can switch the phase on the
  // other.
  auto bossPhase = std::make_shared<BossPhase>();
  SetTeam(team);
  MarkSetUp();
  InitHp(bossData.hpData, animator, bossHpUI, bossPhase);
  move->Init(bossData.MoveData, Object());
  if (animator) animator->Play("Enter");
  if (SoundManager::Instance) SoundManager::Instance->PlaySFX(SoundType::BossEnter);
  bossAttacker->Init(bossData, *move, _team, Object(), animator, bossPhase, attackPosition, attackStartDelay, skillIconUI);
  if (EffectPlayer::Instance) EffectPlayer::Instance->Init(bossData.effectData);
  // Scales the current value, so a second Init would compound: radius 1 at Scale 2 gives 2, then
  // 4.
  col->radius *= bossData.Scale;
  sizeObj->SetLocalScale(sizeObj->LocalScale() * bossData.Scale);
}

void Boss::UpdateLogic() {
  if (!LeaveUnlessSetUp()) return;
  if (IsDead()) {
    // Out of the registry first, so this happens once however many frames the body lingers.
    Dead(*this);
    // The argument is the losing side.
    EntityManager::EndGame(Team::Enemy);
    if (SoundManager::Instance) SoundManager::Instance->PlaySFX(SoundType::Victory);
    return;
  }
  // Attacks first, since a normal attack may redirect the glide through ToAttackMove.
  bossAttacker->UpdateState();
  move->UpdateState();
}
