#pragma once
// Which lanes the boss has marked, as the player sees it: a translucent indicator shown over the
// field. The one place that knows what a mark looks like; bots see only the lanes.
#include <vector>

#include "Scripts/EntitySpawner.h"
#include "Scripts/Patturn/AttackPosition.h"
#include "app/bots/Bot.h"
#include "platform/render/Camera.h"

namespace lastline {

/// `marked[i]` for the first `laneCount` lanes of the unit spawner (lane i is pad i's): whether
/// an indicator a target position shows reaches across the strip its units walk up (the spawn
/// point's x, give or take the spawn spread).
void ReadMarkedLanes(const AttackPosition& marks, const EntitySpawner& lanes, int laneCount, std::vector<bool>& marked);

}  // namespace lastline

namespace lastline {

/// Every indicator shown, as a mark on screen: centre and size, band or circle (the target
/// position's indicators are a circle and a band, in that order) and whether it flickers: a steady
/// mark is drawn at one faint alpha, a flickering one blinks brighter and dimmer.
void ReadMarks(const AttackPosition& marks, const ll::Camera* camera, std::vector<bots::MarkView>& shown);

}  // namespace lastline
