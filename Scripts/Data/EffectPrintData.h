#pragma once
#include "Scripts/Data/EffectType.h"

/// The effect an action prints where it strikes.
struct EffectPrintData {
  EffectType effectType = EffectType::None;
  int printCenterIndex = 0;  // target position of a range action's effect and of the boss's glide
};
