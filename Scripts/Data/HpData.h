#pragma once
#include "Scripts/Data/EffectType.h"

/// Health of a combatant: units, the player's field and bosses.
struct HpData {
  float MaxHp = 0;
  float DeadDelay = 0;
  EffectType HurtEffectType = EffectType::None;
  EffectType DeadEffectType = EffectType::None;

  static void Describe(ll::Fields<HpData>& f) {
    LL_FIELD(f, MaxHp).Above(0);  // health fractions divide by it
    LL_FIELD(f, DeadDelay).About("seconds between death and the removal of the body");
    LL_FIELD(f, HurtEffectType).About("the effect shown at each hit");
    LL_FIELD(f, DeadEffectType).About("the effect shown at death");
  }
};
