#pragma once
#include "Scripts/Data/EffectType.h"

/// Health of a combatant: units, the player's field and bosses.
struct HpData {
  float MaxHp = 0;
  float DeadDelay = 0;  // seconds between death and removal of the body
  EffectType HurtEffectType = EffectType::None;
  EffectType DeadEffectType = EffectType::None;

  static void Describe(ll::Fields<HpData>& f) {
    LL_FIELD(f, MaxHp).Above(0);  // health fractions divide by it
    LL_FIELD(f, DeadDelay);
    LL_FIELD(f, HurtEffectType);
    LL_FIELD(f, DeadEffectType);
  }
};
