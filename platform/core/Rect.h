#pragma once
#include "platform/core/Math.h"

namespace ll {

/// An axis-aligned rectangle on the design canvas (pixels, origin bottom left, y up).
struct Rect {
  Vec2 min;
  Vec2 max;

  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
  /// Edges count as inside, so a press on a shared border still finds an element.
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace ll
