#pragma once
// The seam between 2D queries and the structure that skips far-away colliders, so the structure can
// change with the game's numbers without touching the queries.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace ll {

/// Colliders as the broad phase sees them: world centres and radii, indexed in creation order.
struct PackedCircles {
  std::vector<float> x, y, radius;
  float maxRadius = 0;
  std::size_t Size() const { return x.size(); }
};

/// A query circle; touching counts as overlapping.
struct CircleQuery {
  Vec2 center;
  float radius = 0;
  Vec2 Min() const { return {center.x - radius, center.y - radius}; }
  Vec2 Max() const { return {center.x + radius, center.y + radius}; }
  bool Hits(const PackedCircles& c, std::uint32_t i) const {
    float dx = c.x[i] - center.x, dy = c.y[i] - center.y, r = c.radius[i] + radius;
    return dx * dx + dy * dy <= r * r;
  }
};

/// A query box, axis-aligned; touching counts as overlapping.
struct BoxQuery {
  Vec2 min, max;
  Vec2 Min() const { return min; }
  Vec2 Max() const { return max; }
  bool Hits(const PackedCircles& c, std::uint32_t i) const {
    // From the centre to the nearest point of the box (the corner, near a corner). The clamp form
    // is the one g++ vectorises in a scan over many circles. Needs min <= max.
    float dx = c.x[i] - std::clamp(c.x[i], min.x, max.x);
    float dy = c.y[i] - std::clamp(c.y[i], min.y, max.y);
    return dx * dx + dy * dy <= c.radius[i] * c.radius[i];
  }
};

/// Finds the packed circles that overlap a query, exactly.
class BroadPhase {
 public:
  virtual ~BroadPhase() = default;
  /// Takes in the circles after they changed; the same `circles` are passed to every query after.
  virtual void Rebuild(const PackedCircles& circles) = 0;
  /// Appends the index of every circle that overlaps, in ascending order.
  virtual void Overlap(const PackedCircles& circles, const CircleQuery& query, std::vector<std::uint32_t>& out) = 0;
  virtual void Overlap(const PackedCircles& circles, const BoxQuery& query, std::vector<std::uint32_t>& out) = 0;
};

}  // namespace ll
