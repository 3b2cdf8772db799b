// The boss's skill attacks: the marks on the target positions, the beginning of a range or target
// attack, and their hits.
#include <algorithm>

#include "Scripts/Entity/BossAttacker.h"
#include "Scripts/Entity/Unit.h"
#include "Scripts/Managers/EffectPlayer.h"
#include "Scripts/Managers/EntityManager.h"
#include "platform/core/World.h"
#include "platform/physics/Physics2D.h"

void BossAttacker::UpdateTargetPositions() {
  for (auto& position : activeTargetPositions)
    if (position) position->OffAllGizmo();
  activeTargetPositions.clear();
  const ActionData* action = CurrentAction();
  if (!action) return;
  const SkillAttackData& skill = action->skillAttackData;
  if (skill.actionType == ActionType::Target) return UpdateTargetPositionTarget(skill);
  if (skill.actionType != ActionType::Range) return;
  const std::vector<int>* indexes = RangeIndexes(skill);
  if (!indexes || !_attackPosition) return;
  for (int index : *indexes) {
    TargetPosition* position = _attackPosition->GetTargetPosition(index);
    if (!position) continue;
    position->UpdateNowTop();
    DrawGizmo(skill, *position);
    activeTargetPositions.emplace_back(position);
  }
}

void BossAttacker::UpdateTargetPositionTarget(const SkillAttackData& nowSkillData) {
  TargetPosition* marker = _attackPosition ? _attackPosition->GetTargetPosition(0) : nullptr;
  if (!marker) return;
  if (!nowSkillData.targetAttackData) {
    GetWorld().GetLog().Error("BossAttacker : a target action has no targetAttackData");
    return;
  }
  Entity* unit = EntityManager::GetEntityByCondition(nowSkillData.targetAttackData->targetCondition);
  if (!unit) return;  // the search tries again in the next steps
  // The mark stays where the unit stands now; it does not follow the unit.
  marker->Object().SetPosition(unit->Object().Position());
  DrawGizmo(nowSkillData, *marker);
  activeTargetPositions.emplace_back(marker);
}

void BossAttacker::DrawGizmo(const SkillAttackData& skillData, TargetPosition& targetPosition) {
  targetPosition.OnGizmo(skillData.rangeShape, {skillData.size.x, skillData.size.y, 0});
}

const std::vector<int>* BossAttacker::RangeIndexes(const SkillAttackData& skill) const {
  if (skill.rangeAttackData) return &skill.rangeAttackData->indexes;
  // A target action has none to give, and is right not to: a range hit it inherits strikes nothing.
  if (skill.actionType == ActionType::Range) GetWorld().GetLog().Error("BossAttacker : a range action has no rangeAttackData");
  return nullptr;
}

void BossAttacker::RangeAttackCheck(const SkillAttackData& skill) {
  TargetPosition* center = _attackPosition ? _attackPosition->GetTargetPosition(skill.effectPrintData.printCenterIndex) : nullptr;
  BeginSkill(skill, center, &BossAttacker::RangeAttack);
}

void BossAttacker::TargetAttackCheck(const SkillAttackData& skill) {
  GetWorld().GetLog().Info("TargetAttack");
  // Towards the marker wherever it stands, even at the origin where the last target hit left it.
  BeginSkill(skill, _attackPosition ? _attackPosition->GetTargetPosition(0) : nullptr, &BossAttacker::TargetAttack);
}

void BossAttacker::BeginSkill(const SkillAttackData& skill, TargetPosition* glideTo, void (BossAttacker::*hit)()) {
  IsAttacking = true;
  if (glideTo && _move) _move->ToAttackMove(glideTo->Object().Position());
  timer = 0;
  actionTimer = 0;
  attack = hit;
  _actionAnimationType = skill.actionAnimationType;
  AttackAni();
}

void BossAttacker::RangeAttack() {
  GetWorld().GetLog().Info("RangeAttack");
  // Read at the hit: a phase change since the beginning strikes with the new phase's action.
  int phase = _bossPhase->NowPhase();
  const ActionData* action = CurrentAction();
  if (!action) return;
  const SkillAttackData& skill = action->skillAttackData;
  AttackRange(skill);
  PrintEffect(skill, _attackPosition ? _attackPosition->GetTargetPosition(skill.effectPrintData.printCenterIndex) : nullptr);
  EndAction(phase);
}

void BossAttacker::AttackRange(const SkillAttackData& skill) {
  struckUnits_.clear();
  const std::vector<int>* indexes = RangeIndexes(skill);
  if (indexes && _attackPosition) {
    GetWorld().Get<ll::Physics2D>().SyncTransforms();  // where the units stand at the hit
    for (int index : *indexes)
      if (TargetPosition* position = _attackPosition->GetTargetPosition(index))
        GetEntitiesByColliderCheck(skill, *position, struckUnits_);
  }
  DamageToEntities(skill, struckUnits_);
}

void BossAttacker::TargetAttack() {
  int phase = _bossPhase->NowPhase();
  const ActionData* action = CurrentAction();
  if (!action) return;
  const SkillAttackData& skill = action->skillAttackData;
  TargetPosition* marker = _attackPosition ? _attackPosition->GetTargetPosition(0) : nullptr;
  // A range action that inherits this hit after a phase change has no condition of its own and
  // takes the record's default one.
  TargetCondition condition = skill.targetAttackData ? skill.targetAttackData->targetCondition : TargetCondition{};
  struckUnits_.clear();
  // The area is the marker's: whoever stands there now is hit, the marked unit or not.
  if (marker && EntityManager::GetEntityByCondition(condition)) {
    GetWorld().Get<ll::Physics2D>().SyncTransforms();
    GetEntitiesByColliderCheck(skill, *marker, struckUnits_);
  }
  DamageToEntities(skill, struckUnits_);
  PrintEffect(skill, marker);
  findingtarget = false;
  if (marker) marker->Object().SetPosition({0, 0, 0});
  EndAction(phase);
}

void BossAttacker::GetEntitiesByColliderCheck(const SkillAttackData& skill, const TargetPosition& position,
                                              std::vector<ll::Ref<Unit>>& units) {
  ll::Vec2 center = position.Object().Position().XY();
  auto& physics = GetWorld().Get<ll::Physics2D>();
  if (skill.rangeShape == RangeShape::Rect) physics.OverlapBox(center, skill.size, inArea_);
  else if (skill.rangeShape == RangeShape::Circle) physics.OverlapCircle(center, skill.range * 0.5f, inArea_);
  else inArea_.clear();
  // Units in the fight only: a skill never hurts the field or a boss, even when its area covers
  // them, nor a unit's body that stands where an effect or a face belongs.
  for (ll::CircleCollider* collider : inArea_)
    if (Unit* unit = collider->Object().GetComponent<Unit>(); unit && unit->IsSetUp())
      if (std::find(units.begin(), units.end(), unit) == units.end()) units.emplace_back(unit);
}

void BossAttacker::DamageToEntities(const SkillAttackData& skill, const std::vector<ll::Ref<Unit>>& units) {
  float damage = _attackerData->Damage * skill.damage;
  for (const ll::Ref<Unit>& unit : units) {
    if (!unit) continue;
    unit->GetDamage(damage);
    // A unit the damage killed is pushed all the same.
    if (unit) unit->GetKnockback(skill.knockbackVector);
  }
}

void BossAttacker::PrintEffect(const SkillAttackData& skill, const TargetPosition* at) const {
  if (at && EffectPlayer::Instance) EffectPlayer::Instance->PlayEffect(skill.effectPrintData.effectType, at->Object().Position());
}
