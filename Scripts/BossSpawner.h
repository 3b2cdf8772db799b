#pragma once
#include <vector>

#include "Scripts/Data/BossData.h"
#include "Scripts/Data/StageWaveInfo.h"
#include "Scripts/Entity/Team.h"
#include "Scripts/Patturn/AttackPosition.h"
#include "Scripts/UI/BossHpUI.h"
#include "Scripts/UI/SkillIconUI.h"
#include "platform/core/Component.h"

class Boss;

/// Brings the stage's bosses in by timed waves: each wave starts at its own clock time and the last
/// one repeats every LastRepeatCooldown seconds for as long as the clock runs.
class BossSpawner : public ll::Component {
 public:
  Team team = Team::Enemy;  // given to every boss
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
  /// One boss of `bossData`, just below the spawner, readied and registered. Bosses on the field
  /// at once each keep a side of their own (the middle, left and right of where they would stand,
  /// then halfway between), so that up to five are never drawn one over the other.
  void Spawn(const BossData& bossData);

  static void Describe(ll::Fields<BossSpawner>& f) {
    LL_FIELD(f, team);
    LL_FIELD(f, bossHpUI).Required();
  }

 private:
  struct Placed {
    ll::Ref<Boss> boss;
    std::size_t place = 0;  // in the row of side places
  };
  void UpdateWave();
  /// The first side place that no boss still on the field holds; with every one held, they are
  /// shared in turn.
  std::size_t FreePlace();
  /// Spawns the wave's bosses one after another, 0.2 s apart.
  ll::Routine DelayWave(const WaveInfo* wave);

  std::vector<Placed> onField_;
};
