#include "platform/ui/HitTest.h"

#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ll {

namespace {

bool CatchesHits(const GameObject& object) {
  if (auto* image = object.GetComponent<Image>(); image && image->CatchesHits()) return true;
  if (auto* text = object.GetComponent<Text>(); text && text->raycastTarget) return true;
  return false;
}

// Children are drawn after their parent and later siblings after earlier ones, so the search runs
// backwards through the drawing order and the first element found is the topmost.
GameObject* TopmostIn(GameObject& object, Vec2 point) {
  if (!object.ActiveSelf() || object.IsDestroyed()) return nullptr;
  const auto& children = object.Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (GameObject* hit = TopmostIn(**it, point)) return hit;
  if (!CatchesHits(object)) return nullptr;
  auto* rect = object.GetComponent<RectTransform>();
  return rect && rect->ScreenRect().Contains(point) ? &object : nullptr;
}

}  // namespace

GameObject* HitTest(World& world, Vec2 point) {
  const auto& roots = world.Roots();
  for (auto it = roots.rbegin(); it != roots.rend(); ++it)
    if (GameObject* hit = TopmostIn(**it, point)) return hit;
  return nullptr;
}

}  // namespace ll
