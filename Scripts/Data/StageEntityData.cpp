/*
 * Answers stage queries by scanning the list, which need not be sorted.
 */
#include "Scripts/Data/StageEntityData.h"

#include <algorithm>

#include "platform/core/World.h"

int StageEntityData::GetMaxStage() const {
  int highest = 0;
  // The first entry seeds the maximum, so a non-empty list always yields a number it contains.
  for (std::size_t i = 0; i < stageInfos.size(); ++i) highest = i == 0 ? stageInfos[i].Stage : std::max(highest, stageInfos[i].Stage);
  return highest;
}

const StageEntityInfo* StageEntityData::GetData(int selectStage) const {
  for (auto& info : stageInfos)
    if (info.Stage == selectStage) return &info;
  ll::World::Current().GetLog().Error("StageEntityData.GetData() : stage " + std::to_string(selectStage) + " is not exist");
  return nullptr;
}
