#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace ll {

void GridLayoutGroup::Layout() {
  const int columns = std::max(1, constraintCount);
  int slot = 0;
  for (GameObject* child : Object().Children()) {
    // A child destroyed this frame is already on its way out: its successor takes its place now.
    if (!child->ActiveSelf() || child->IsDestroyed()) continue;
    auto* rect = child->GetComponent<RectTransform>();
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
  }
}

}  // namespace ll
