#pragma once
#include "Scripts/Entity/Team.h"
#include "Scripts/Struct/TowerInfo.h"
#include "platform/content/ObjectTree.h"
#include "platform/core/Component.h"

/// Would build a side's tower from its TowerInfo; towers are not part of the game yet.
class TowerSpawner : public ll::Component {
 public:
  Team team = Team::Player;
  const ll::ObjectTree* towerFab = nullptr;  // a template with a Tower component

  /// Does nothing: no tower is built from the stage's tower records.
  void Init(const TowerInfo& towerInfo, Team towerTeam);

  static void Describe(ll::Fields<TowerSpawner>& f) {
    LL_FIELD(f, team);
    LL_FIELD(f, towerFab);
  }
};
