#pragma once
#include <memory>
#include <vector>

#include "Scripts/Data/BossData.h"
#include "Scripts/Data/SoundType.h"
#include "Scripts/Entity/BossMove.h"
#include "Scripts/Entity/BossPhase.h"
#include "Scripts/Entity/Team.h"
#include "Scripts/Patturn/AttackPosition.h"
#include "Scripts/UI/SkillIconUI.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/physics/CircleCollider.h"

class Entity;
class Unit;

/// A boss's mind: the actions of its phase charged and struck in a loop, normal attacks on the
/// highest unit in reach between them, and the switch to the next phase as its health falls. Every
/// attack is begun here and lands when the boss's animation calls Attack. Its object is the boss's
/// weapon object and carries the boss's animator.
class BossAttacker : public ll::Component {
 public:
  ll::Ref<ll::GameObject> shootPoint;  // where the boss's shots start; the weapon object when absent

  ll::Ref<ll::Animator> _animator;
  const AttackerData* _attackerData = nullptr;
  const BossData* _bossData = nullptr;
  std::shared_ptr<BossPhase> _bossPhase;
  ll::Ref<AttackPosition> _attackPosition;
  ll::Ref<SkillIconUI> _skillIconUI;
  ll::Ref<BossMove> _move;
  Team _team = Team::Enemy;
  /// Warning: may refer to a combatant that has since been destroyed; test before use.
  ll::Ref<ll::GameObject> target;
  ll::Ref<ll::GameObject> weaponTransform;
  ll::Ref<ll::GameObject> _entityTf;
  float timer = 0;        // normal attack clock
  float actionTimer = 0;  // how long the current action has charged
  bool IsAttacking = false;
  int nowAction = 0;  // in the current phase's actions
  const PhaseData* nextPhaseData = nullptr;  // none in the last phase
  std::vector<ll::Ref<TargetPosition>> activeTargetPositions;  // showing the current action's marks
  /// The hit slot: the hit of the attack begun last. A hit does not empty it.
  void (BossAttacker::*attack)() = nullptr;
  bool findingtarget = false;  // the current target action has marked no unit yet
  float _attackStartDelay = 0;  // what is left of it
  ActionAnimationType _actionAnimationType = ActionAnimationType::None;
  SoundType attackSoundType = SoundType::None;  // played at the next hit

  /// Readies the cycle for a new boss: phase 0 armed on the tracker and shown on the skill bar.
  void Init(const BossData& bossData, BossMove& move, Team team, ll::GameObject& entityTf, ll::Ref<ll::Animator> animator,
            std::shared_ptr<BossPhase> bossPhase, AttackPosition& attackPosition, float attackStartDelay,
            SkillIconUI& skillIconUI);
  /// The boss's attack step: nothing during the start delay; then the phase and action machines,
  /// and a normal attack when the target is in reach.
  void UpdateState();
  /// The hit, called by the attack animations at their hit moment: the hit in the slot, then the
  /// attack's sound.
  void Attack();

  static void Describe(ll::Fields<BossAttacker>& f) {
    LL_FIELD(f, shootPoint);
    LL_OPERATION(f, Attack);
  }

 private:
  // The attack cycle.
  void SetNextPhase();
  void PhaseActionCheck();
  void UpdateTarget();
  bool IsClose() const;
  void NormalAttack();
  void AttackNormal();
  void ShootAt(ll::GameObject& aim);
  void HitAround(ll::GameObject& aim);
  void AttackAni();
  void EndAction(int nowPhase);
  /// The phase of that number, or nullptr past the last one.
  const PhaseData* PhaseAt(int phase) const;
  /// The action being charged, or nullptr (with an error line when the phase's list lacks it).
  const ActionData* CurrentAction() const;

  // The skill attacks and their marks.
  void UpdateTargetPositions();
  void UpdateTargetPositionTarget(const SkillAttackData& nowSkillData);
  void DrawGizmo(const SkillAttackData& skillData, TargetPosition& targetPosition);
  void RangeAttackCheck(const SkillAttackData& skill);
  void TargetAttackCheck(const SkillAttackData& skill);
  void BeginSkill(const SkillAttackData& skill, TargetPosition* glideTo, void (BossAttacker::*hit)());
  void RangeAttack();
  void TargetAttack();
  void AttackRange(const SkillAttackData& skill);
  /// Appends the units inside the skill's area at `position` that `units` does not hold yet.
  void GetEntitiesByColliderCheck(const SkillAttackData& skill, const TargetPosition& position,
                                  std::vector<ll::Ref<Unit>>& units);
  void DamageToEntities(const SkillAttackData& skill, const std::vector<ll::Ref<Unit>>& units);
  /// A range skill's indexes, or nullptr (with an error line when a range action lacks them).
  const std::vector<int>* RangeIndexes(const SkillAttackData& skill) const;
  void PrintEffect(const SkillAttackData& skill, const TargetPosition* at) const;

  // Reused so that hits allocate nothing once they have grown.
  std::vector<ll::CircleCollider*> inArea_;
  std::vector<ll::Ref<Entity>> struckEntities_;
  std::vector<ll::Ref<Unit>> struckUnits_;
};
