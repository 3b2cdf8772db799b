#pragma once
#include <memory>
#include <vector>

#include "Scripts/Data/BossData.h"
#include "Scripts/Entity/BossMove.h"
#include "Scripts/Entity/BossPhase.h"
#include "Scripts/Entity/Team.h"
#include "Scripts/Patturn/AttackPosition.h"
#include "Scripts/UI/SkillIconUI.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"

/// A boss's attack cycle. Its object is the boss's weapon object.
class BossAttacker : public ll::Component {
 public:
  ll::Ref<ll::Animator> _animator;
  const AttackerData* _attackerData = nullptr;
  const BossData* _bossData = nullptr;
  std::shared_ptr<BossPhase> _bossPhase;
  ll::Ref<AttackPosition> _attackPosition;
  ll::Ref<SkillIconUI> _skillIconUI;
  ll::Ref<BossMove> _move;
  Team _team = Team::Enemy;
  ll::Ref<ll::GameObject> weaponTransform;
  ll::Ref<ll::GameObject> _entityTf;
  bool IsAttacking = false;
  int nowAction = 0;  // in the current phase's actions
  const PhaseData* nextPhaseData = nullptr;  // none in the last phase
  std::vector<ll::Ref<TargetPosition>> activeTargetPositions;  // showing the current action's marks
  bool findingtarget = false;
  float _attackStartDelay = 0;  // what is left of it

  /// Readies the cycle for a new boss: phase 0 armed on the tracker and shown on the skill bar.
  void Init(const BossData& bossData, BossMove& move, Team team, ll::GameObject& entityTf, ll::Ref<ll::Animator> animator,
            std::shared_ptr<BossPhase> bossPhase, AttackPosition& attackPosition, float attackStartDelay,
            SkillIconUI& skillIconUI);
  /// The boss's attack step: nothing during the start delay, then the switch to a phase whose
  /// threshold the health has reached.
  void UpdateState();

  static void Describe(ll::Fields<BossAttacker>&) {}

 private:
  void SetNextPhase();
  void PhaseActionCheck();
};
