#pragma once
#include <utility>
#include <vector>

namespace ll {

class GameObject;
class Painter;
class RectTransform;
class World;

/// Draws the interface on top of the world: every active object with a RectTransform, parents
/// before their children and later siblings over earlier ones (the order hit tests use too), then
/// the elements on the drag layer with their children, over everything.
class InterfacePass {
 public:
  /// Draws every root's tree of elements, in root creation order, then the drag layer.
  void Draw(Painter& painter, World& world);

 private:
  /// The tree from `object`, leaving elements on the drag layer for later.
  void DrawTree(Painter& painter, const GameObject& object, bool dimmed);
  void DrawElement(Painter& painter, const GameObject& object, const RectTransform* element, bool dimmed);

  // A slider's fill element, met as its descendant, is drawn cut to the slider's fraction.
  std::vector<std::pair<const GameObject*, float>> sliderFills_;
  // Elements met on the drag layer, in drawing order, each with whether its button dims it.
  std::vector<std::pair<const GameObject*, bool>> dragLayer_;
};

}  // namespace ll
