#pragma once
#include "platform/content/Codec.h"
#include "platform/core/Component.h"

namespace ll {

/// Arranges the active child elements in rows from the top left of its rectangle (moved in by
/// `padding`), `constraintCount` per row, each sized to `cellSize`; a short last row stays at the left.
/// Lays out in its first-frame and per-frame steps, and whenever Layout() is called (do that before
/// reading the children's positions in the frame they were added).
class GridLayoutGroup : public Component {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing;
  Vec2 padding;  ///< from the left and from the top edge to the first cell
  int constraintCount = 1;  ///< columns; values below 1 count as 1

  static void Describe(Fields<GridLayoutGroup>& f) {
    LL_FIELD(f, cellSize);
    LL_FIELD(f, spacing);
    LL_FIELD(f, padding);
    LL_FIELD(f, constraintCount);
  }

  void Start() override { Layout(); }
  void Update() override { Layout(); }
  /// Places every active child that has a RectTransform now.
  void Layout();
};

}  // namespace ll
