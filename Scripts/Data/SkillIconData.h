#pragma once
#include <vector>

#include "Scripts/Data/SkillIconType.h"
#include "platform/sprite/Sprite.h"

/// The picture of one kind of skill icon.
struct SkillIconInfo {
  SkillIconType skillIconType = SkillIconType::None;
  const ll::Sprite* skillIcon = nullptr;

  static void Describe(ll::Fields<SkillIconInfo>& f) {
    LL_FIELD(f, skillIconType);
    LL_FIELD(f, skillIcon).Required();
  }
};

/// The icon table: a picture for every kind of skill icon on the skill bar.
struct SkillIconData {
  std::vector<SkillIconInfo> skillIconInfos;

  /// The first entry of that kind, or nullptr with an error line.
  const SkillIconInfo* GetData(SkillIconType skillIconType) const;

  static void Describe(ll::Fields<SkillIconData>& f) { LL_FIELD(f, skillIconInfos); }
};
