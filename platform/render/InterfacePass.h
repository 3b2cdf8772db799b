#pragma once
#include <utility>
#include <vector>

namespace ll {

class GameObject;
class Painter;
class RectTransform;
class World;

/// Draws the interface on top of the world: every active object with a RectTransform, parents
/// before their children and later siblings over earlier ones (the order hit tests use too); the
/// elements on the drag layer, with their children, where the layer element stands (or last).
class InterfacePass {
 public:
  /// Draws every root's tree of elements, in root creation order, and the drag layer.
  void Draw(Painter& painter, World& world);

 private:
  /// The tree from `object`, leaving elements on the drag layer for the layer.
  void DrawTree(Painter& painter, const GameObject& object, bool dimmed);
  void DrawElement(Painter& painter, const GameObject& object, const RectTransform* element, bool dimmed);
  /// Everything put on the drag layer since the last time.
  void DrawDragLayer(Painter& painter);

  // A slider's fill element, met as its descendant, is drawn cut to the slider's fraction.
  std::vector<std::pair<const GameObject*, float>> sliderFills_;
  // Elements met on the drag layer, in drawing order, each with whether its button dims it.
  std::vector<std::pair<const GameObject*, bool>> dragLayer_;
  std::size_t dragLayerDrawn_ = 0;
};

}  // namespace ll
