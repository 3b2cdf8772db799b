#pragma once
#include <vector>

#include "Scripts/Data/EntityData.h"
#include "Scripts/Data/PlayerFieldData.h"
#include "Scripts/Data/StageWaveData.h"
#include "Scripts/Struct/TowerInfo.h"

/// The highest stage number content may use: progress moves one stage per win, and the stage
/// label has room for four digits.
inline constexpr int kMaxStageNumber = 9999;

/// One stage of the catalogue.
struct StageEntityInfo {
  int Stage = 0;
  float AttackStartDelay = 0;
  TowerInfo PlayerTowerData;
  TowerInfo EnemyTowerData;
  const PlayerFieldData* playerFieldData = nullptr;
  const StageWaveData* stageWaveData = nullptr;
  std::vector<const EntityData*> entityDatas;
  float FightTime = 0;

  static void Describe(ll::Fields<StageEntityInfo>& f) {
    LL_FIELD(f, Stage).AtLeast(0).AtMost(kMaxStageNumber);
    LL_FIELD(f, AttackStartDelay).About("seconds before a boss starts its first action");
    LL_FIELD(f, PlayerTowerData);
    LL_FIELD(f, EnemyTowerData);
    LL_FIELD(f, playerFieldData).Required();
    LL_FIELD(f, stageWaveData).Required();
    LL_FIELD(f, entityDatas).EachSet().About("the units the purchase bar sells, one button each, in this order");
    LL_FIELD(f, FightTime).About("seconds on the clock; the stage is lost when it runs out");
  }
};
