#pragma once
#include "Scripts/Data/PlayerFieldData.h"
#include "Scripts/Entity/PlayerField.h"
#include "Scripts/Patturn/AttackPosition.h"
#include "platform/content/ObjectTree.h"
#include "platform/core/Component.h"

/// Builds a fresh player's field for every stage, as a child of its own object.
class PlayerFieldSpawner : public ll::Component {
 public:
  const ll::ObjectTree* playerFieldFab = nullptr;  // carries a PlayerField, its Hp and its lines

  void SpawnPlayerField(const PlayerFieldData& fieldData, AttackPosition& attackPosition, ll::GameObject& moveWall);
  void Init(const PlayerFieldData& fieldData, AttackPosition& attackPosition, ll::GameObject& moveWall) {
    SpawnPlayerField(fieldData, attackPosition, moveWall);
  }

  static void Describe(ll::Fields<PlayerFieldSpawner>& f) { LL_FIELD(f, playerFieldFab).Required().Carrying<PlayerField>(); }
};
