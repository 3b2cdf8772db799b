#pragma once
#include "platform/content/Codec.h"
#include <vector>

/// The target positions a range action marks and strikes; an index may repeat.
struct RangeAttackData {
  std::vector<int> indexes;

  static void Describe(ll::Fields<RangeAttackData>& f) { LL_FIELD(f, indexes); }
};
