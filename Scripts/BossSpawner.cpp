/*
 * Runs a stage's wave clock and turns due waves into bosses. Init stores what the bosses will need
 * and starts the clock; Update then hands each due wave to a DelayWave routine, which calls Spawn
 * boss by boss with waits between. The clock does not wait for these routines, so they can
 * overlap. They read waves through pointers into the stage record, which must outlive them.
 */
#include "Scripts/BossSpawner.h"

#include <string>

#include "Scripts/Entity/Boss.h"
#include "Scripts/Managers/EntityManager.h"
#include "platform/core/World.h"

namespace {
constexpr float kSpawnInterval = 0.2f;
constexpr float kSpawnBelow = 0.5f;
}  // namespace

void BossSpawner::Init(const StageWaveInfo* stageWaveInfo, AttackPosition& attackPosition, float attackStartDelay,
                       SkillIconUI& skillIconUI) {
  _stageWaveInfo = stageWaveInfo;
  _attackPosition = &attackPosition;
  _attackStartDelay = attackStartDelay;
  _skillIconUI = &skillIconUI;
  bossHpUI->Reset();
  // A stage without waves gets no bosses: an earlier stage's clock must not keep sending its own.
  if (stageWaveInfo) StartWave();
  else IsWaving = false;
  attackPosition.Init();
}

void BossSpawner::StartWave() {
  if (!_stageWaveInfo || _stageWaveInfo->wave.empty()) {
    GetWorld().GetLog().Error("BossSpawner.StartWave() : the stage has no wave");
    IsWaving = false;
    return;
  }
  IsWaving = true;
  time = 0;
  waveIndex = 0;
  nextWave = &_stageWaveInfo->wave.front();
  nextTime = nextWave->delayTime;
}

void BossSpawner::Update() {
  if (!IsWaving) return;
  // The check comes before the frame is added, so a wave with delayTime 0 starts in the first
  // Update after StartWave.
  UpdateWave();
  time += GetWorld().Time().delta;
}

void BossSpawner::UpdateWave() {
  if (time < nextTime) return;
  StartRoutine(DelayWave(nextWave));
  const auto& waves = _stageWaveInfo->wave;
  // Delays count from StartWave, not from the previous wave. With delays 0 and 10 and a cooldown
  // of 5, the last wave is due at 10, 15 and 20, because waveIndex and nextWave stay on it.
  if (static_cast<std::size_t>(waveIndex) + 1 < waves.size()) {
    ++waveIndex;
    nextWave = &waves[static_cast<std::size_t>(waveIndex)];
    nextTime = nextWave->delayTime;
  } else if (_stageWaveInfo->LastRepeatCooldown > 0) {
    // Counted from when the last wave was due, not from the frame it started in.
    nextTime += _stageWaveInfo->LastRepeatCooldown;
  } else {
    // Repeating without a pause would start the last wave in every frame: it is sent once only.
    GetWorld().GetLog().Error("BossSpawner.UpdateWave() : LastRepeatCooldown must be above 0; the last wave is not repeated");
    IsWaving = false;
  }
  GetWorld().GetLog().Info(std::to_string(waveIndex) + "번째 웨이브 시작");
}

ll::Routine BossSpawner::DelayWave(const WaveInfo* wave) {
  for (const WaveEntity& entry : wave->waveEntity) {
    if (!entry.bossData) {
      GetWorld().GetLog().Error("BossSpawner.DelayWave() : a wave entry has no bossData");
      continue;
    }
    for (int i = 0; i < entry.spawnCount; ++i) {
      Spawn(*entry.bossData);
      ll::Wait interval{kSpawnInterval};
      // The wait also follows an entry's last boss: three bosses come at about 0, 0.2 and 0.4 s,
      // and the next entry starts near 0.6 s.
      co_await interval;
    }
  }
}

void BossSpawner::Spawn(const BossData& bossData) {
  auto& world = GetWorld();
  if (!bossData.VisualData.fab || !bossHpUI || !_attackPosition || !_skillIconUI) {
    world.GetLog().Error("BossSpawner.Spawn() : a boss needs its template, the health bar, the target positions and the skill bar");
    return;
  }
  ll::Vec3 at = Object().Position();
  ll::GameObject& object = world.Instantiate(*bossData.VisualData.fab, {at.x, at.y - kSpawnBelow, 0}, ll::Quat{});
  auto* boss = object.GetComponent<Boss>();
  if (!boss) {
    world.GetLog().Error("BossSpawner.Spawn() : the boss template has no Boss");
    // The instance already exists here, so without this it would stay in the world unready and
    // unregistered.
    world.Destroy(object);
    return;
  }
  boss->Init(team, bossData, *bossHpUI, *_attackPosition, _attackStartDelay, *_skillIconUI);
  EntityManager::AddEntity(*boss);
}
