#pragma once
// Which lanes the boss has marked, as the player sees it: a translucent indicator shown over the
// field. The one place that knows what a mark looks like; bots see only the lanes.
#include <vector>

#include "Scripts/EntitySpawner.h"
#include "Scripts/Patturn/AttackPosition.h"

namespace lastline {

/// `marked[i]` for the first `laneCount` lanes of the unit spawner (lane i is pad i's): whether
/// an indicator a target position shows reaches across the strip its units walk up (the spawn
/// point's x, give or take the spawn spread).
void ReadMarkedLanes(const AttackPosition& marks, const EntitySpawner& lanes, int laneCount, std::vector<bool>& marked);

}  // namespace lastline
