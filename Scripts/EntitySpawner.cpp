/*
 * Checks the lane, then lets a routine spread the burst over time, so the caller does not wait for
 * it. The routine checks the lane again before each unit, and SpawnOne places, readies and
 * registers that unit. The entity data is held by pointer throughout, so it must outlive the
 * burst.
 */
#include "Scripts/EntitySpawner.h"

#include <string>

#include "Scripts/Entity/Unit.h"
#include "Scripts/Managers/EntityManager.h"
#include "platform/core/World.h"

namespace {
constexpr float kSpawnInterval = 0.1f;
constexpr float kLaneOffset = 0.5f;  // units appear just ahead of their lane, towards their enemy
}  // namespace

// The bounds are tested before the element is read, and an empty reference inside the list also
// counts as no lane.
bool EntitySpawner::HasLane(int padIndex) const {
  return padIndex >= 0 && static_cast<std::size_t>(padIndex) < spawnPoints.size() &&
         spawnPoints[static_cast<std::size_t>(padIndex)];
}

void EntitySpawner::Spawn(const EntityData& entityData, int padIndex) {
  if (!HasLane(padIndex)) {
    GetWorld().GetLog().Error("EntitySpawner.Spawn() : spawnPoint " + std::to_string(padIndex) + " is not exist");
    return;
  }
  StartRoutine(DelaySpawn(&entityData, padIndex));
}

ll::Routine EntitySpawner::DelaySpawn(const EntityData* entityData, int padIndex) {
  for (int i = 0; i < entityData->spawnCount; ++i) {
    // The lane may have gone while the burst waited; the rest of the burst goes with it.
    if (!HasLane(padIndex)) co_return;
    SpawnOne(*entityData, *spawnPoints[static_cast<std::size_t>(padIndex)]);
    // A spawnCount of 3 puts units at about 0, 0.1 and 0.2 s; the wait after the last one only
    // delays the routine's end. A count of 0 spawns nothing.
    ll::Wait interval{kSpawnInterval};
    co_await interval;
  }
}

void EntitySpawner::SpawnOne(const EntityData& entityData, const ll::GameObject& spawnPoint) {
  auto& world = GetWorld();
  ll::Vec3 point = spawnPoint.Position();
  float x = point.x + world.GetRandom().Range(-spawnRange, spawnRange);
  // For a lane at y = 3, a player unit appears at 3.5 and an enemy unit at 2.5.
  float y = point.y + (team == Team::Player ? kLaneOffset : -kLaneOffset);
  ll::GameObject& object = world.Instantiate(*entityData.visualData.fab, {x, y, 0}, ll::Quat{});
  Unit& unit = *object.GetComponent<Unit>();
  // Init comes before registration, so the unit enters the registry with its team, health and
  // target already set.
  unit.Init(team, entityData, *targetWall);
  EntityManager::AddEntity(unit);
}

void EntitySpawner::InitNoWave(const TowerInfo& towerInfo) {
  if (towerSpawner) towerSpawner->Init(towerInfo, team);
}

void EntitySpawner::InitWithWave(const TowerInfo& towerInfo) {
  if (towerSpawner) towerSpawner->Init(towerInfo, team);
}
