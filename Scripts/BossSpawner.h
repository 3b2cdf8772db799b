#pragma once
#include "Scripts/Data/BossData.h"
#include "Scripts/Data/StageWaveInfo.h"
#include "Scripts/Entity/Team.h"
#include "Scripts/Patturn/AttackPosition.h"
#include "Scripts/UI/BossHpUI.h"
#include "Scripts/UI/SkillIconUI.h"
#include "platform/core/Component.h"

/// Brings the stage's bosses in by timed waves: each wave starts at its own clock time and the last
/// one repeats every LastRepeatCooldown seconds for as long as the clock runs.
class BossSpawner : public ll::Component {
 public:
  Team team = Team::Player;  // given to every boss; the game scene states Enemy
  ll::Ref<BossHpUI> bossHpUI;

  ll::Ref<AttackPosition> _attackPosition;
  const StageWaveInfo* _stageWaveInfo = nullptr;
  ll::Ref<SkillIconUI> _skillIconUI;
  float _attackStartDelay = 0;
  bool IsWaving = false;  // the wave clock runs
  float time = 0;         // scaled seconds since StartWave
  int waveIndex = 0;      // index of nextWave
  const WaveInfo* nextWave = nullptr;
  float nextTime = 0;     // clock time at which nextWave starts

  /// A stage starts: the bar empties, the waves start from the first (a stage without wave
  /// information has none), and the target positions take their bases.
  void Init(const StageWaveInfo* stageWaveInfo, AttackPosition& attackPosition, float attackStartDelay,
            SkillIconUI& skillIconUI);
  /// Restarts the clock from zero at the first wave. Waves still spawning keep spawning.
  void StartWave();
  /// The wave clock: starts a due wave, then counts the frame.
  void Update() override;
  /// One boss of `bossData`, just below the spawner, readied and registered.
  void Spawn(const BossData& bossData);

  static void Describe(ll::Fields<BossSpawner>& f) {
    LL_FIELD(f, team);
    LL_FIELD(f, bossHpUI).Required();
  }

 private:
  void UpdateWave();
  /// Spawns the wave's bosses one after another, 0.2 s apart.
  ll::Routine DelayWave(const WaveInfo* wave);
};
