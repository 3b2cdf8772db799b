#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace ll {

namespace {

// The children a layout places, in its order; nullptr for one it skips.
RectTransform* Placed(GameObject& child) {
  // A child destroyed this frame is already on its way out: its successor takes its place now.
  if (!child.ActiveSelf() || child.IsDestroyed()) return nullptr;
  return child.GetComponent<RectTransform>();
}

}  // namespace

void GridLayoutGroup::Update() {
  // A steady grid costs one look at each child rather than a new place for each.
  if (!AsLaidOut()) Layout();
}

void GridLayoutGroup::Layout() {
  const int columns = std::max(1, constraintCount);
  int slot = 0;
  children_.clear();
  for (GameObject* child : Object().Children()) {
    auto* rect = Placed(*child);
    if (!rect) continue;
    const int column = slot % columns;
    const int row = slot / columns;
    ++slot;
    // Pinned to the top left corner, each cell is an offset from it, whatever the grid's size.
    rect->anchorMin = rect->anchorMax = {0, 1};
    rect->SetSize(cellSize);
    Vec2 cellTopLeft{padding.x + column * (cellSize.x + spacing.x), -padding.y - row * (cellSize.y + spacing.y)};
    rect->SetAnchoredPosition(
        {cellTopLeft.x + rect->pivot.x * cellSize.x, cellTopLeft.y - (1 - rect->pivot.y) * cellSize.y});
    children_.push_back(StateOf(*rect));
  }
  grid_ = Now();
  laidOut_ = true;
}

GridLayoutGroup::GridState GridLayoutGroup::Now() const {
  const auto* own = GetComponent<RectTransform>();
  return {cellSize,
          spacing,
          padding,
          constraintCount,
          own ? own->Size() : CanvasRect().Size(),
          own ? own->pivot : Vec2{},
          Object().Position(),
          Object().WorldScale(),
          Object().Rotation()};
}

GridLayoutGroup::ChildState GridLayoutGroup::StateOf(const RectTransform& rect) {
  return {&rect, rect.anchorMin, rect.anchorMax, rect.pivot, rect.sizeDelta, rect.Object().LocalPosition()};
}

bool GridLayoutGroup::AsLaidOut() const {
  if (!laidOut_ || Now() != grid_) return false;
  std::size_t i = 0;
  for (GameObject* child : Object().Children())
    if (const RectTransform* rect = Placed(*child))
      if (i >= children_.size() || StateOf(*rect) != children_[i++]) return false;
  return i == children_.size();
}

}  // namespace ll
