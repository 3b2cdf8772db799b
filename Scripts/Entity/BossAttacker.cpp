#include "Scripts/Entity/BossAttacker.h"

#include "platform/core/World.h"

void BossAttacker::Init(const BossData& bossData, BossMove& move, Team team, ll::GameObject& entityTf,
                        ll::Ref<ll::Animator> animator, std::shared_ptr<BossPhase> bossPhase,
                        AttackPosition& attackPosition, float attackStartDelay, SkillIconUI& skillIconUI) {
  IsAttacking = false;
  findingtarget = false;
  weaponTransform = &Object();
  _entityTf = &entityTf;
  _animator = animator;
  _bossData = &bossData;
  _bossPhase = std::move(bossPhase);
  _attackerData = &bossData.attackerData;
  _move = &move;
  _team = team;
  _attackPosition = &attackPosition;
  _skillIconUI = &skillIconUI;
  _attackStartDelay = attackStartDelay;
  activeTargetPositions.clear();
  if (bossData.PhaseDatas.empty()) {
    // Nothing to fight with: the boss stands and takes hits, and its phase never changes.
    GetWorld().GetLog().Error("BossAttacker.Init() : bossData has no phase");
    nextPhaseData = nullptr;
    return;
  }
  _bossPhase->Init(bossData.PhaseDatas.front().HpPercentToNext);
  skillIconUI.UpdatePhase(bossData.PhaseDatas[static_cast<std::size_t>(_bossPhase->NowPhase())].ActionDatas);
  SetNextPhase();
}

void BossAttacker::SetNextPhase() {
  auto next = static_cast<std::size_t>(_bossPhase->NowPhase()) + 1;
  nextPhaseData = next < _bossData->PhaseDatas.size() ? &_bossData->PhaseDatas[next] : nullptr;
}

void BossAttacker::UpdateState() {
  if (_attackStartDelay > 0) {
    _attackStartDelay -= GetWorld().Time().delta;
    return;
  }
  PhaseActionCheck();
}

void BossAttacker::PhaseActionCheck() {
  // The latch was set inside a damage call; the switch waits for this step, one phase at a time.
  if (nextPhaseData && _bossPhase->canUpdateNextPhase()) {
    _bossPhase->UpdateNext(nextPhaseData->HpPercentToNext);
    nowAction = 0;
    SetNextPhase();
    if (_skillIconUI)
      _skillIconUI->UpdatePhase(_bossData->PhaseDatas[static_cast<std::size_t>(_bossPhase->NowPhase())].ActionDatas);
  }
}
