#pragma once
#include <vector>

#include "Scripts/Data/StageEntityInfo.h"


/// The stage catalogue, keyed by stage number; the first of duplicate numbers wins.
class StageEntityData {
 public:
  /// The largest stage number; 0 for an empty catalogue (which `check` refuses).
  int GetMaxStage() const;
  /// The first stage with that number, or nullptr with an error line.
  const StageEntityInfo* GetData(int selectStage) const;
  const std::vector<StageEntityInfo>& StageInfos() const { return stageInfos; }

  static void Describe(ll::Fields<StageEntityData>& f) {
    LL_FIELD(f, stageInfos).NotEmpty();
  }

 private:
  std::vector<StageEntityInfo> stageInfos;
};
