#pragma once
#include "Scripts/Data/StageWaveInfo.h"

/// A shared wave record; several stages may point to one.
class StageWaveData {
 public:
  StageWaveInfo& GetData() { return stageWaveInfo; }

  static void Describe(ll::Fields<StageWaveData>& f) { f("stageWaveInfo", &StageWaveData::stageWaveInfo); }

 private:
  StageWaveInfo stageWaveInfo;
};
