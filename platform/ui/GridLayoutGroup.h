#pragma once
#include <vector>

#include "platform/content/Codec.h"
#include "platform/core/Component.h"

namespace ll {

class RectTransform;

/// Arranges the active child elements in rows from the top left of its rectangle (moved in by
/// `padding`), `constraintCount` per row, each sized to `cellSize`; a short last row stays at the left.
/// Lays out in its first-frame step, in its per-frame step whenever the grid, its place or a child
/// differs from how the last layout left them, and whenever Layout() is called (do that before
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
  void Update() override;
  /// Places every active child that has a RectTransform now.
  void Layout();

 private:
  // Everything a layout's result depends on: the grid's settings and where it stands.
  struct GridState {
    Vec2 cellSize, spacing, padding;
    int constraintCount = 0;
    Vec2 size, pivot;  // of its own rectangle, which stands where its object does
    Vec3 position, scale;
    Quat rotation;
    friend bool operator==(const GridState&, const GridState&) = default;
  };
  // A child as a layout left it.
  struct ChildState {
    const RectTransform* rect = nullptr;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta;
    Vec3 localPosition;
    friend bool operator==(const ChildState&, const ChildState&) = default;
  };
  GridState Now() const;
  static ChildState StateOf(const RectTransform& rect);
  bool AsLaidOut() const;

  bool laidOut_ = false;
  GridState grid_;
  std::vector<ChildState> children_;
};

}  // namespace ll
