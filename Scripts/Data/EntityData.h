#pragma once
#include "Scripts/Data/AttackerData.h"
#include "Scripts/Data/EntityType.h"
#include "Scripts/Data/HpData.h"
#include "Scripts/Data/MoveData.h"
#include "Scripts/Data/VisualData.h"

/// One kind of player unit at one grade.
struct EntityData {
  VisualData visualData;
  AttackerData attackerData;
  HpData hpData;
  MoveData moveData;
  int cellGrade = 0;
  float spawnCooldown = 0;  // seconds a cell waits on the board before its units spawn
  int cost = 0;
  float scale = 0;  // multiplies a spawned unit's collider radius and size object
  int spawnCount = 0;
  EntityData* nextGradeEntityData = nullptr;  // what a merge of two of these makes; none at the top
  EntityType entityType = EntityType::Sword;

  static void Describe(ll::Fields<EntityData>& f) {
    f("visualData", &EntityData::visualData)("attackerData", &EntityData::attackerData)("hpData", &EntityData::hpData)(
        "moveData", &EntityData::moveData)("cellGrade", &EntityData::cellGrade)("spawnCooldown", &EntityData::spawnCooldown)(
        "cost", &EntityData::cost)("scale", &EntityData::scale)("spawnCount", &EntityData::spawnCount)(
        "nextGradeEntityData", &EntityData::nextGradeEntityData)("entityType", &EntityData::entityType);
  }
};
