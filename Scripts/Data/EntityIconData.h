#pragma once
#include <vector>

#include "Scripts/Data/EntityType.h"
#include "platform/sprite/Sprite.h"

/// One unit type and the icon that marks it on cells and purchase buttons.
struct EntityIconInfo {
  EntityType entityType = EntityType::Sword;
  const ll::Sprite* icon = nullptr;

  static void Describe(ll::Fields<EntityIconInfo>& f) {
    LL_FIELD(f, entityType);
    LL_FIELD(f, icon);
  }
};

/// The icon table of unit types.
struct EntityIconData {
  std::vector<EntityIconInfo> entityIconInfos;

  /// The icon of the first entry for that type; nullptr when the table has none.
  const ll::Sprite* GetIcon(EntityType entityType) const {
    for (const EntityIconInfo& info : entityIconInfos)
      if (info.entityType == entityType) return info.icon;
    return nullptr;
  }

  static void Describe(ll::Fields<EntityIconData>& f) { LL_FIELD(f, entityIconInfos); }
};
