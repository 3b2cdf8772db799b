#pragma once
#include <vector>

/// The target positions a range action marks and strikes; an index may repeat.
struct RangeAttackData {
  std::vector<int> indexes;
};
