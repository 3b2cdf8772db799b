#pragma once
#include <string>

#include "Scripts/Data/SkillAttackData.h"

/// One action of a boss phase: it charges for `duration`, then strikes with its skill.
struct ActionData {
  std::string ActionName;  // for authors only
  float duration = 0;      // seconds of charge; also the cooldown on the action's icon
  SkillAttackData skillAttackData;

  static void Describe(ll::Fields<ActionData>& f) {
    LL_FIELD(f, ActionName);
    LL_FIELD(f, duration).About("seconds the action charges, its marks shown, before its attack begins");
    LL_FIELD(f, skillAttackData).Required();
  }
};
