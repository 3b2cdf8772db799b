#pragma once
#include <vector>

#include "Scripts/Data/SkillIconType.h"
#include "platform/render/Sprite.h"

/// The picture of one kind of skill icon.
struct SkillIconInfo {
  SkillIconType skillIconType = SkillIconType::None;
  const ll::Sprite* skillIcon = nullptr;
};

/// The icon table: a picture for every kind of skill icon on the skill bar.
struct SkillIconData {
  std::vector<SkillIconInfo> skillIconInfos;

  /// The first entry of that kind, or nullptr with an error line.
  const SkillIconInfo* GetData(SkillIconType skillIconType) const;
};
