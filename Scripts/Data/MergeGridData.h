#pragma once
#include "platform/content/Codec.h"
#include "platform/content/ContentLimits.h"

/// Geometry of every pad of the merge board, in interface units.
struct MergeGridData {
  int Colume = 0;
  int CellCount = 0;
  int CellSize = 0;
  int spacing = 0;

  static void Describe(ll::Fields<MergeGridData>& f) {
    LL_FIELD(f, Colume).AtLeast(1);
    LL_FIELD(f, CellCount).AtLeast(1).AtMost(ll::limits::kMaxCellCount);
    LL_FIELD(f, CellSize);
    LL_FIELD(f, spacing);
  }
};
