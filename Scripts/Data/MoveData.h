#pragma once
#include "platform/content/Codec.h"

/// Movement rate: world units per second for units, the fraction of the remaining way per second
/// for bosses.
struct MoveData {
  float Speed = 0;

  static void Describe(ll::Fields<MoveData>& f) {
    LL_FIELD(f, Speed).About("world units a second");
  }
};
