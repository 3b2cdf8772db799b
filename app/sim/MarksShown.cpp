#include "app/sim/MarksShown.h"

#include <algorithm>
#include <cmath>

namespace lastline {

namespace {

// Marks every lane whose strip the indicator's width reaches across.
void MarkUnder(const ll::SpriteRenderer& indicator, const EntitySpawner& lanes, std::vector<bool>& marked) {
  const float half = std::abs(indicator.BaseSize().x * indicator.Object().WorldScale().x) / 2;
  const float centre = indicator.Object().Position().x;
  for (std::size_t lane = 0; lane < marked.size() && lane < lanes.spawnPoints.size(); ++lane)
    if (const ll::GameObject* point = lanes.spawnPoints[lane].TryGet())
      if (std::abs(point->Position().x - centre) <= half + lanes.spawnRange) marked[lane] = true;
}

}  // namespace

void ReadMarkedLanes(const AttackPosition& marks, const EntitySpawner& lanes, int laneCount, std::vector<bool>& marked) {
  marked.assign(static_cast<std::size_t>(std::max(0, laneCount)), false);
  // Charging, flicking, or left over from an earlier drawing with the other shape: all shown.
  for (const auto& position : marks.transforms)
    if (position)
      for (const auto& indicator : position->gizmoObjects)
        if (indicator && indicator->Object().ActiveInHierarchy()) MarkUnder(*indicator, lanes, marked);
}

}  // namespace lastline
