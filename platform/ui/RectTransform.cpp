/*
 * Converts between anchored offsets, sizes and canvas-pixel rectangles. The object's world
 * position is the live state: writing an offset moves the object, and reading one works back from
 * where it stands. Rectangles and stretched sizes are computed on each call by walking up the
 * parents, so a change to a parent shows at once.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/Canvas.h"
#include "platform/core/GameObject.h"

namespace ll {

namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
// An axis scaled to zero gives offset 0 instead of a division by zero.
Vec2 SafeDiv(Vec2 a, Vec2 b) { return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0}; }
Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

Vec2 WorldScale(const GameObject* object) {
  Vec2 s{1, 1};
  for (; object; object = object->Parent()) s = Mul(s, object->LocalScale().XY());
  return s;
}

const RectTransform* ParentRectOf(const GameObject& object) {
  return object.Parent() ? object.Parent()->GetComponent<RectTransform>() : nullptr;
}

// Pre-order, so that re-placing them later moves each parent before its children.
void CollectDescendants(const GameObject& object, std::vector<std::pair<RectTransform*, Vec2>>& out) {
  // Objects without a RectTransform are not recorded, but the walk still goes on into their
  // children.
  for (GameObject* child : object.Children()) {
    if (auto* rect = child->GetComponent<RectTransform>()) out.emplace_back(rect, rect->AnchoredPosition());
    CollectDescendants(*child, out);
  }
}

}  // namespace

Rect CanvasRect() { return {{0, 0}, {static_cast<float>(kCanvasWidth), static_cast<float>(kCanvasHeight)}}; }

void RectTransform::Awake() {
  if (Object().LocalPosition().XY() == Vec2{}) SetAnchoredPosition(anchoredPosition);
  else anchoredPosition = AnchoredPosition();
}

Rect RectTransform::ParentScreenRect() const {
  const RectTransform* parent = ParentRectOf(Object());
  return parent ? parent->ScreenRect() : CanvasRect();
}

Vec2 RectTransform::ParentSize() const {
  const RectTransform* parent = ParentRectOf(Object());
  return parent ? parent->Size() : CanvasRect().Size();
}

Vec2 RectTransform::Size() const {
  // Anchors at one point take nothing of the parent: no need to walk up to it.
  if (anchorMin == anchorMax) return sizeDelta;
  // With anchors 0 to 1 across a 400 wide parent, a sizeDelta of -20 gives a width of 380.
  return sizeDelta + Mul(anchorMax - anchorMin, ParentSize());
}

Rect RectTransform::ScreenRect() const {
  Vec2 size = Mul(Size(), WorldScale(&Object()));
  Vec2 first = Object().Position().XY() - Mul(pivot, size);
  Vec2 second = first + size;
  // A negative scale mirrors the rectangle; keep min below max so hit tests still work.
  return {{std::min(first.x, second.x), std::min(first.y, second.y)},
          {std::max(first.x, second.x), std::max(first.y, second.y)}};
}

void RectTransform::SetSize(Vec2 size) {
  // The grid re-applies sizes every frame: an unchanged size must cost nothing.
  if (size == Size()) return;
  // Offsets must be read before sizeDelta changes, as afterwards they would be measured against
  // the new rectangle.
  std::vector<std::pair<RectTransform*, Vec2>> descendants;
  CollectDescendants(Object(), descendants);
  // The inverse of Size(): a width of 300 with anchors spanning half of a 400 wide parent stores
  // 100.
  sizeDelta = size - Mul(anchorMax - anchorMin, ParentSize());
  for (auto& [rect, position] : descendants) rect->SetAnchoredPosition(position);
}

Vec2 RectTransform::AnchoredPosition() const {
  return SafeDiv(Object().Position().XY() - AnchorReference(), ParentScale());
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  anchoredPosition = position;
  Vec2 pivotAt = AnchorReference() + Mul(position, ParentScale());
  Object().SetPosition({pivotAt.x, pivotAt.y, Object().Position().z});
}

Vec2 RectTransform::AnchorReference() const {
  Rect parent = ParentScreenRect();
  // Stretched anchors are measured from the pivot's share of their span: anchors 0.25 and 0.75
  // with pivot 0.5 give the middle of the parent.
  return parent.min + Mul(Lerp(anchorMin, anchorMax, pivot), parent.Size());
}

Vec2 RectTransform::ParentScale() const {
  // Without a parent rectangle the offset is in canvas pixels, matching the fallback in
  // ParentScreenRect.
  return ParentRectOf(Object()) ? WorldScale(Object().Parent()) : Vec2{1, 1};
}

}  // namespace ll
