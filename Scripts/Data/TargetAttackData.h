#pragma once
#include "Scripts/Data/TargetCondition.h"

/// Which player unit a targeted action marks.
struct TargetAttackData {
  TargetCondition targetCondition = TargetCondition::Strongest;

  static void Describe(ll::Fields<TargetAttackData>& f) { LL_FIELD(f, targetCondition); }
};
