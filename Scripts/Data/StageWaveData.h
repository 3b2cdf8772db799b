#pragma once
#include "Scripts/Data/StageWaveInfo.h"

/// A shared wave record; several stages may point to one.
class StageWaveData {
 public:
  const StageWaveInfo& GetData() const { return stageWaveInfo; }

  static void Describe(ll::Fields<StageWaveData>& f) {
    LL_FIELD(f, stageWaveInfo);
  }

 private:
  StageWaveInfo stageWaveInfo;
};
