#pragma once
#include <vector>

#include "Scripts/Data/EntityData.h"
#include "Scripts/Data/PlayerFieldData.h"
#include "Scripts/Data/StageWaveData.h"
#include "Scripts/Struct/TowerInfo.h"

/// One stage of the catalogue.
struct StageEntityInfo {
  int Stage = 0;
  float AttackStartDelay = 0;
  TowerInfo PlayerTowerData;
  TowerInfo EnemyTowerData;
  PlayerFieldData* playerFieldData = nullptr;
  StageWaveData* stageWaveData = nullptr;
  std::vector<EntityData*> entityDatas;  // one purchase button each, in this order
  float FightTime = 0;

  static void Describe(ll::Fields<StageEntityInfo>& f) {
    f("Stage", &StageEntityInfo::Stage)("AttackStartDelay", &StageEntityInfo::AttackStartDelay)(
        "PlayerTowerData", &StageEntityInfo::PlayerTowerData)("EnemyTowerData", &StageEntityInfo::EnemyTowerData)(
        "playerFieldData", &StageEntityInfo::playerFieldData)("stageWaveData", &StageEntityInfo::stageWaveData)(
        "entityDatas", &StageEntityInfo::entityDatas)("FightTime", &StageEntityInfo::FightTime);
  }
};
