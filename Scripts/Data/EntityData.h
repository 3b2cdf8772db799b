/*
 * Gathers what a unit kind's body, fighting, price and merging need into one record, and describes
 * the fields to the content system. Buying a cell reads its cellGrade and cost.
 */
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
  float scale = 0;
  int spawnCount = 0;
  // Points at another record, so the grades of a kind form a chain that null ends.
  const EntityData* nextGradeEntityData = nullptr;
  EntityType entityType = EntityType::Sword;

  static void Describe(ll::Fields<EntityData>& f) {
    // Not marked required here: CheckUnitBodies reports a record whose body template is unset or
    // has no Unit on its root.
    LL_FIELD(f, visualData);
    LL_FIELD(f, attackerData);
    LL_FIELD(f, hpData).Required();
    LL_FIELD(f, moveData);
    LL_FIELD(f, cellGrade).About("the grade this record is; the cell templates are listed by grade");
    LL_FIELD(f, spawnCooldown);
    LL_FIELD(f, cost).About("coins a purchase of the cell takes from the purse");
    LL_FIELD(f, scale).About("multiplies a spawned unit's collider radius and size object");
    LL_FIELD(f, spawnCount).About("units a cell sends up its lane each time its wait ends");
    LL_FIELD(f, nextGradeEntityData).About("what a merge of two of these makes; none at the top grade");
    LL_FIELD(f, entityType).About("the kind of unit: its icon, and which cells merge");
  }
};
