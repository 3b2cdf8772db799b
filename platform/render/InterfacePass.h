#pragma once
#include <utility>
#include <vector>

namespace ll {

class GameObject;
class Painter;
class World;

/// Draws the interface on top of the world: every active object with a RectTransform, parents
/// before their children and later siblings over earlier ones (the order hit tests use too).
class InterfacePass {
 public:
  /// Draws every root's tree of elements, in root creation order.
  void Draw(Painter& painter, World& world);

 private:
  void DrawTree(Painter& painter, const GameObject& object, bool dimmed);

  // A slider's fill element, met as its descendant, is drawn cut to the slider's fraction.
  std::vector<std::pair<const GameObject*, float>> sliderFills_;
};

}  // namespace ll
