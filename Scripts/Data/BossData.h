#pragma once
#include <vector>

#include "Scripts/Data/AttackerData.h"
#include "Scripts/Data/EffectData.h"
#include "Scripts/Data/HpData.h"
#include "Scripts/Data/MoveData.h"
#include "Scripts/Data/PhaseData.h"
#include "Scripts/Data/VisualData.h"

/// Everything about one boss: body, glide, normal attack, health, effects and its fight script.
struct BossData {
  std::vector<PhaseData> PhaseDatas;  // the position in the list is the phase number
  ::MoveData MoveData;      // Speed: the share of the way to its attack spot closed per second
  ::VisualData VisualData;  // fab: the boss template
  float Scale = 0;          // multiplies the boss's collider radius and size object
  AttackerData attackerData;
  HpData hpData;
  const EffectData* effectData = nullptr;  // becomes the whole scene's effect catalogue

  static void Describe(ll::Fields<BossData>& f) {
    LL_FIELD(f, PhaseDatas).NotEmpty();
    LL_FIELD(f, MoveData);
    LL_FIELD(f, VisualData).Required();
    LL_FIELD(f, Scale);
    LL_FIELD(f, attackerData);
    LL_FIELD(f, hpData).Required();
    LL_FIELD(f, effectData);
  }
};
