#pragma once
#include <vector>

#include "Scripts/Data/WaveInfo.h"

/// The waves of a stage; the last one repeats every LastRepeatCooldown seconds.
struct StageWaveInfo {
  std::vector<WaveInfo> wave;
  float LastRepeatCooldown = 0;

  static void Describe(ll::Fields<StageWaveInfo>& f) {
    LL_FIELD(f, wave).NotEmpty();
    LL_FIELD(f, LastRepeatCooldown).Above(0);  // else the last wave would start every frame
  }
};
