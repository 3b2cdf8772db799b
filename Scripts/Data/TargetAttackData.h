#pragma once
#include "Scripts/Data/TargetCondition.h"

/// Which player unit a targeted action marks.
struct TargetAttackData {
  TargetCondition targetCondition = TargetCondition::Strongest;
};
