#pragma once
#include "Scripts/Data/HpData.h"
#include "platform/sprite/Sprite.h"

/// A tower description; nothing in the game builds a tower from it.
struct TowerInfo {
  HpData hpData;
  ll::Sprite* sprite = nullptr;

  static void Describe(ll::Fields<TowerInfo>& f) {
    LL_FIELD(f, hpData).Unchecked();  // no tower is ever built from it
    LL_FIELD(f, sprite);
  }
};
