#pragma once
#include <vector>

#include "Scripts/Data/HpData.h"

/// The player's field: its health and the health fraction at which each line collapses, from the top.
struct PlayerFieldData {
  HpData hpData;
  std::vector<float> collapseLine;

  static void Describe(ll::Fields<PlayerFieldData>& f) {
    LL_FIELD(f, hpData).Required();
    LL_FIELD(f, collapseLine);
  }
};
