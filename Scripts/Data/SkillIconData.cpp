/*
 * Finds an icon's entry by linear scan; the result points into skillIconInfos, so changing that
 * vector can invalidate it.
 */
#include "Scripts/Data/SkillIconData.h"

#include <string>

#include "Scripts/Data/EnumText.h"
#include "platform/core/World.h"

const SkillIconInfo* SkillIconData::GetData(SkillIconType skillIconType) const {
  for (auto& info : skillIconInfos)
    if (info.skillIconType == skillIconType) return &info;
  ll::World::Current().GetLog().Error("SkillIconData.GetData() : skillIconType " + EnumName(skillIconType) +
                                      " is not exist");
  return nullptr;
}
