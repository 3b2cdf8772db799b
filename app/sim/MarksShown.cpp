/*
 * Reads the boss's attack indicators in two ways: as marks in screen coordinates, and as a flag
 * for each lane they reach. Both walk the same target positions and skip empty ones and indicators
 * not active in the hierarchy. Extents come from the sprite's base size times its world scale.
 * Lanes are compared in world units, while marks go through the camera.
 */
#include "app/sim/MarksShown.h"

#include <algorithm>
#include <cmath>

namespace lastline {

namespace {

// Marks every lane whose strip the indicator's width reaches across.
void MarkUnder(const ll::SpriteRenderer& indicator, const EntitySpawner& lanes, std::vector<bool>& marked) {
  // A mirrored sprite has a negative scale, hence the absolute value. With a base width of 2, a
  // scale of 1.5 and a spawn range of 0.5, lanes within 1.5 + 0.5 = 2 of the centre are marked.
  const float half = std::abs(indicator.BaseSize().x * indicator.Object().WorldScale().x) / 2;
  const float centre = indicator.Object().Position().x;
  for (std::size_t lane = 0; lane < marked.size() && lane < lanes.spawnPoints.size(); ++lane)
    if (const ll::GameObject* point = lanes.spawnPoints[lane].TryGet())
      if (std::abs(point->Position().x - centre) <= half + lanes.spawnRange) marked[lane] = true;
}

// The alpha of a mark that charges; a flicker leaves it for brighter and dimmer ones.
constexpr float kSteadyAlpha = 0.3f;
// An alpha of 0.32 still counts as steady, one of 0.4 as flickering.
constexpr float kAlphaTolerance = 0.05f;

// Without a camera, world coordinates pass through unchanged.
bots::Point ToScreen(const ll::Camera* camera, ll::Vec3 world) {
  const ll::Vec3 shown = camera ? camera->WorldToScreen(world) : world;
  return {shown.x, shown.y};
}

}  // namespace

void ReadMarks(const AttackPosition& marks, const ll::Camera* camera, std::vector<bots::MarkView>& shown) {
  shown.clear();
  for (const auto& position : marks.transforms) {
    if (!position) continue;
    // The index is needed, not only the indicator: its place in the list tells a band from a
    // circle.
    for (std::size_t shape = 0; shape < position->gizmoObjects.size(); ++shape) {
      const ll::SpriteRenderer* indicator = position->gizmoObjects[shape].TryGet();
      if (!indicator || !indicator->Object().ActiveInHierarchy()) continue;
      const ll::Vec3 centre = indicator->Object().Position();
      const ll::Vec3 scale = indicator->Object().WorldScale();
      const ll::Vec2 half{std::abs(indicator->BaseSize().x * scale.x) / 2, std::abs(indicator->BaseSize().y * scale.y) / 2};
      // Two opposite corners are projected so that the size comes out in screen units; the
      // absolute difference below holds whichever way the screen's axes run.
      const bots::Point low = ToScreen(camera, {centre.x - half.x, centre.y - half.y, centre.z});
      const bots::Point high = ToScreen(camera, {centre.x + half.x, centre.y + half.y, centre.z});
      bots::MarkView mark;
      mark.at = ToScreen(camera, centre);
      mark.size = {std::abs(high.x - low.x), std::abs(high.y - low.y)};
      mark.band = shape == static_cast<std::size_t>(RangeShape::Rect);
      // Judged from this one look's alpha; nothing is remembered between looks.
      mark.flickering = std::abs(indicator->DrawnColor().a - kSteadyAlpha) > kAlphaTolerance;
      shown.push_back(mark);
    }
  }
}

void ReadMarkedLanes(const AttackPosition& marks, const EntitySpawner& lanes, int laneCount, std::vector<bool>& marked) {
  // A negative count would turn into a huge size in the cast, so it is raised to 0. Lanes beyond
  // the spawn points stay false.
  marked.assign(static_cast<std::size_t>(std::max(0, laneCount)), false);
  // Charging, flicking, or left over from an earlier drawing with the other shape: all shown.
  for (const auto& position : marks.transforms)
    if (position)
      for (const auto& indicator : position->gizmoObjects)
        if (indicator && indicator->Object().ActiveInHierarchy()) MarkUnder(*indicator, lanes, marked);
}

}  // namespace lastline
