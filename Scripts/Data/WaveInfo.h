#pragma once
#include <vector>

#include "Scripts/Data/WaveEntity.h"

/// One wave: when it is sent (seconds since the stage start) and its bosses.
struct WaveInfo {
  float delayTime = 0;
  std::vector<WaveEntity> waveEntity;

  static void Describe(ll::Fields<WaveInfo>& f) {
    LL_FIELD(f, delayTime).About("seconds after the stage starts when the wave is sent");
    LL_FIELD(f, waveEntity).About("the bosses the wave sends");
  }
};
