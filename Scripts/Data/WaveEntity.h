#pragma once
#include "Scripts/Data/BossData.h"
#include "platform/content/Codec.h"

/// How many of one boss a wave sends.
struct WaveEntity {
  const BossData* bossData = nullptr;
  int spawnCount = 0;

  static void Describe(ll::Fields<WaveEntity>& f) {
    LL_FIELD(f, bossData).Required();
    LL_FIELD(f, spawnCount).About("how many of the boss the wave sends");
  }
};
