#pragma once
#include "Scripts/Data/HpData.h"
#include "platform/sprite/Sprite.h"

/// A tower description; nothing in the game builds a tower from it.
struct TowerInfo {
  HpData hpData;
  ll::Sprite* sprite = nullptr;

  static void Describe(ll::Fields<TowerInfo>& f) { f("hpData", &TowerInfo::hpData)("sprite", &TowerInfo::sprite); }
};
