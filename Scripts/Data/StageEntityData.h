#pragma once
#include <vector>

#include "Scripts/Data/StageEntityInfo.h"

/// The highest stage number content may use: progress moves one stage per win, and the stage
/// label has room for four digits.
inline constexpr int kMaxStageNumber = 9999;

/// The stage catalogue, keyed by stage number; the first of duplicate numbers wins.
class StageEntityData {
 public:
  /// The largest stage number; 0 for an empty catalogue (which `check` refuses).
  int GetMaxStage() const;
  /// The first stage with that number, or nullptr with an error line.
  StageEntityInfo* GetData(int selectStage);
  const std::vector<StageEntityInfo>& StageInfos() const { return stageInfos; }

  static void Describe(ll::Fields<StageEntityData>& f) { f("stageInfos", &StageEntityData::stageInfos); }

 private:
  std::vector<StageEntityInfo> stageInfos;
};
