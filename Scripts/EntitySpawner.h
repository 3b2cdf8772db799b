#pragma once
#include <vector>

#include "Scripts/Data/EntityData.h"
#include "Scripts/Entity/Team.h"
#include "Scripts/Struct/TowerInfo.h"
#include "Scripts/TowerSpawner.h"
#include "platform/core/Component.h"

/// Turns a spawn request from the merge board into a burst of units at the pad's lane, one every
/// 0.1 s, each readied for the spawner's team and target line and registered.
class EntitySpawner : public ll::Component {
 public:
  float spawnRange = 0;  // half-width of the random spread around a spawn point
  Team team = Team::Player;
  ll::Ref<TowerSpawner> towerSpawner;
  ll::Ref<ll::GameObject> targetWall;            // the line every unit measures its range to
  std::vector<ll::Ref<ll::GameObject>> spawnPoints;  // one lane per pad index

  /// Starts a burst of `entityData.spawnCount` units at lane `padIndex` and returns at once; the
  /// first unit appears now. A lane the spawner does not have is logged and spawns nothing.
  void Spawn(const EntityData& entityData, int padIndex);
  /// Hands the tower record on to the tower spawner, which builds nothing.
  void InitNoWave(const TowerInfo& towerInfo);
  /// Hands the tower record on to the tower spawner, which builds nothing.
  void InitWithWave(const TowerInfo& towerInfo);

  static void Describe(ll::Fields<EntitySpawner>& f) {
    LL_FIELD(f, spawnRange);
    LL_FIELD(f, team);
    LL_FIELD(f, towerSpawner);
    LL_FIELD(f, spawnPoints);
    LL_FIELD(f, targetWall).Required();
  }

 private:
  ll::Routine DelaySpawn(const EntityData* entityData, int padIndex);
  void SpawnOne(const EntityData& entityData, const ll::GameObject& spawnPoint);
  bool HasLane(int padIndex) const;
};
