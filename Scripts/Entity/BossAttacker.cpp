#include "Scripts/Entity/BossAttacker.h"

#include <string>

#include "Scripts/Entity/AttackAnimation.h"
#include "Scripts/Entity/Entity.h"
#include "Scripts/Entity/PlayerField.h"
#include "Scripts/Entity/Projectile.h"
#include "Scripts/Managers/EntityManager.h"
#include "Scripts/Managers/SoundManager.h"
#include "platform/core/World.h"
#include "platform/physics/Physics2D.h"

namespace {
constexpr float kEaseRate = 10;    // share of the way back to the rest rotation per second
constexpr float kShotScatter = 2;  // a shot's aim point lies up to this far off its target, each way
// A target action still searching in its last second marks anew, and appends its marker, at every
// step: room for a second of that at 60 frames, so that marking allocates nothing in a fight.
constexpr std::size_t kMarksKept = 64;
}  // namespace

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
  activeTargetPositions.reserve(kMarksKept);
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

void BossAttacker::SetNextPhase() { nextPhaseData = PhaseAt(_bossPhase->NowPhase() + 1); }

const PhaseData* BossAttacker::PhaseAt(int phase) const {
  if (!_bossData || phase < 0 || static_cast<std::size_t>(phase) >= _bossData->PhaseDatas.size()) return nullptr;
  return &_bossData->PhaseDatas[static_cast<std::size_t>(phase)];
}

const ActionData* BossAttacker::CurrentAction() const {
  const PhaseData* phase = _bossPhase ? PhaseAt(_bossPhase->NowPhase()) : nullptr;
  if (!phase) return nullptr;  // past the last phase there is nothing to perform, as for a boss without phases
  if (nowAction >= 0 && static_cast<std::size_t>(nowAction) < phase->ActionDatas.size())
    return &phase->ActionDatas[static_cast<std::size_t>(nowAction)];
  GetWorld().GetLog().Error("BossAttacker : phase " + std::to_string(_bossPhase->NowPhase()) + " has no action " +
                            std::to_string(nowAction));
  return nullptr;
}

void BossAttacker::UpdateState() {
  float delta = GetWorld().Time().delta;
  if (_attackStartDelay > 0) {
    _attackStartDelay -= delta;
    if (_attackStartDelay <= 0) UpdateTargetPositions();
    return;
  }
  timer += delta;
  actionTimer += delta;
  if (_skillIconUI) _skillIconUI->UpdateCooldown(actionTimer);
  PhaseActionCheck();
  UpdateTarget();
  if (!target || !IsClose()) return;  // the boss never walks to a target out of reach
  NormalAttack();
}

void BossAttacker::PhaseActionCheck() {
  // The latch was set inside a damage call; the switch waits for this step, one phase at a time.
  // The timers run on: the new first action may be due at once.
  if (nextPhaseData && _bossPhase->canUpdateNextPhase()) {
    _bossPhase->UpdateNext(nextPhaseData->HpPercentToNext);
    nowAction = 0;
    SetNextPhase();
    UpdateTargetPositions();
    if (_skillIconUI) _skillIconUI->UpdatePhase(PhaseAt(_bossPhase->NowPhase())->ActionDatas);
  }
  const ActionData* action = CurrentAction();
  if (!action) return;
  const SkillAttackData& skill = action->skillAttackData;
  if (findingtarget) UpdateTargetPositionTarget(skill);
  if (actionTimer > action->duration) {
    if (skill.actionType == ActionType::Target) TargetAttackCheck(skill);
    else if (skill.actionType == ActionType::Range) RangeAttackCheck(skill);
    return;
  }
  if (actionTimer >= action->duration - 1) {
    // The last second of the charge; a search under way goes on.
    for (auto& position : activeTargetPositions)
      if (position) position->Flick();
    return;
  }
  findingtarget = skill.actionType == ActionType::Target && activeTargetPositions.empty();
}

void BossAttacker::UpdateTarget() {
  // The highest unit on the field, above the boss or below it; the earlier registered among equals.
  float height = _entityTf->Position().y;
  Entity* best = nullptr;
  float bestDistance = 0;
  const EntityManager::EntityList& units = EntityManager::AttackableEntities(_team);
  for (const ll::Ref<Entity>& entry : units) {
    Entity* entity = entry.TryGet();
    if (!entity) continue;
    float distance = height - entity->Object().Position().y;
    if (!best || distance < bestDistance) {
      best = entity;
      bestDistance = distance;
    }
  }
  // Only with nobody registered does the field stand in; a unit destroyed while still registered is
  // no target, and an attack on it misses.
  if (units.empty()) best = EntityManager::GetPlayerField();
  target = best ? &best->Object() : nullptr;
}

bool BossAttacker::IsClose() const { return _entityTf->Position().y - target->Position().y <= _attackerData->Range; }

void BossAttacker::NormalAttack() {
  if (IsAttacking) {
    if (timer > _attackerData->Recovery) {
      IsAttacking = false;
      timer = 0;
    }
    return;
  }
  if (_move) _move->ToAttackMove(target->Position());
  timer = 0;
  IsAttacking = true;
  attack = &BossAttacker::AttackNormal;
  _actionAnimationType = ActionAnimationType::None;
  AttackAni();
  weaponTransform->SetRotation(ll::Quat::Slerp(weaponTransform->Rotation(), ll::Quat{}, GetWorld().Time().delta * kEaseRate));
}

void BossAttacker::AttackAni() {
  const AttackAnimation* animation = AttackAnimationOf(_actionAnimationType);
  if (!animation) return;
  if (_animator) _animator->Play(animation->state, true);
  attackSoundType = animation->sound;
}

void BossAttacker::Attack() {
  // An animation played before the boss was readied has nothing to strike with.
  if (!_bossData) return;
  if (attack) (this->*attack)();
  if (SoundManager::Instance) SoundManager::Instance->PlaySFX(attackSoundType);
}

void BossAttacker::AttackNormal() {
  // Chosen afresh: the unit the attack began on may have died, moved or been destroyed meanwhile.
  UpdateTarget();
  if (!target || !IsClose()) return;
  if (_attackerData->Projectile) ShootAt(*target);
  else if (_attackerData->radius > 0) HitAround(*target);
  else if (auto* hurtable = target->GetComponent<Hurtable>()) hurtable->GetDamage(_attackerData->Damage);
}

void BossAttacker::ShootAt(ll::GameObject& aim) {
  auto& world = GetWorld();
  ll::Vec3 from = shootPoint ? shootPoint->Position() : Object().Position();
  ll::GameObject& shot = world.Instantiate(*_attackerData->Projectile, from, ll::Quat{});
  auto& random = world.GetRandom();
  float x = random.Range(-kShotScatter, kShotScatter);
  float y = random.Range(-kShotScatter, kShotScatter);
  if (auto* projectile = shot.GetComponent<Projectile>())
    projectile->Init(aim, _attackerData->Damage, _attackerData->ProjectileSpeed, {x, y, 0});
  if (SoundManager::Instance) SoundManager::Instance->PlaySFX(_attackerData->ProjectileSoundType);
}

void BossAttacker::HitAround(ll::GameObject& aim) {
  auto& physics = GetWorld().Get<ll::Physics2D>();
  physics.SyncTransforms();  // units walked and were pushed since the frame's first query
  physics.OverlapCircle(aim.Position().XY(), _attackerData->radius, inArea_);
  struckEntities_.clear();
  for (ll::CircleCollider* collider : inArea_) {
    Entity* entity = collider->Object().GetComponent<Entity>();
    if (!entity || entity->IsSameTeam(_team) || dynamic_cast<PlayerField*>(entity)) continue;
    struckEntities_.emplace_back(entity);
  }
  // An empty circle still lands: on the field, wherever it stands.
  if (struckEntities_.empty())
    if (Entity* field = EntityManager::GetPlayerField()) struckEntities_.emplace_back(field);
  for (const ll::Ref<Entity>& entity : struckEntities_)
    if (entity) entity->GetDamage(_attackerData->Damage);
}

void BossAttacker::EndAction(int nowPhase) {
  const PhaseData* phase = PhaseAt(nowPhase);
  ++nowAction;
  if (!phase || static_cast<std::size_t>(nowAction) >= phase->ActionDatas.size()) nowAction = 0;
  timer = 0;
  actionTimer = 0;
  if (_skillIconUI) _skillIconUI->UpdateAction(nowAction);
  UpdateTargetPositions();
}
