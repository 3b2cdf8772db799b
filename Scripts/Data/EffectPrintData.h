#pragma once
#include "platform/content/Codec.h"
#include "Scripts/Data/EffectType.h"

/// The effect an action prints where it strikes.
struct EffectPrintData {
  EffectType effectType = EffectType::None;
  int printCenterIndex = 0;  // target position of a range action's effect and of the boss's glide

  static void Describe(ll::Fields<EffectPrintData>& f) {
    LL_FIELD(f, effectType);
    LL_FIELD(f, printCenterIndex).AtLeast(0);
  }
};
