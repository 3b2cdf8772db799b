#pragma once
#include <vector>

#include "Scripts/Data/ActionData.h"

/// One phase of a boss's fight: its actions, in a loop, until the health fraction falls to the
/// threshold.
struct PhaseData {
  float HpPercentToNext = 0;  // a fraction of MaxHp (0.5 is half health); the last phase's ends nothing
  std::vector<ActionData> ActionDatas;

  static void Describe(ll::Fields<PhaseData>& f) {
    LL_FIELD(f, HpPercentToNext).About("the fraction of MaxHp at which the next phase starts");
    LL_FIELD(f, ActionDatas).NotEmpty();
  }
};
