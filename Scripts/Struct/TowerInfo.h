#pragma once
#include "Scripts/Data/HpData.h"

/// A tower description; nothing in the game builds a tower from it.
struct TowerInfo {
  HpData hpData;

  static void Describe(ll::Fields<TowerInfo>& f) { f("hpData", &TowerInfo::hpData); }
};
