#pragma once
#include "platform/content/Codec.h"
#include "platform/core/Component.h"
#include "platform/core/Rect.h"

namespace ll {

/// The rectangle of an interface element, authored as the "rect" key of an object.
/// The element's pivot sits at its object's world position, which is measured in canvas pixels on
/// the interface, so moving the object (SetPosition, a placed instantiation, an offset track) moves
/// the rectangle. Anchors and the anchored position say where the pivot starts, relative to the
/// parent's rectangle (the whole canvas for an object whose parent has no RectTransform).
class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};  ///< corner of the parent's rectangle, as fractions 0..1
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};  ///< the point of this rectangle that sits at the object's position, 0..1
  Vec2 sizeDelta;          ///< size beyond the span between the anchors, in parent units
  /// Offset of the pivot from the anchors' reference point. The authored value places the element
  /// at creation; afterwards AnchoredPosition() reads the live offset from the transform.
  Vec2 anchoredPosition;
  /// On the drag layer: drawn where the layer stands in the drawing order, over everything before
  /// it, while its place among its siblings, and so the order hit tests search, stays. Set by code.
  bool onDragLayer = false;
  /// This element is the drag layer: what is on it is drawn right after this element's own tree.
  /// Without one, it is drawn after the whole interface.
  bool dragLayer = false;

  static void Describe(Fields<RectTransform>& f) {
    LL_FIELD(f, anchorMin);
    LL_FIELD(f, anchorMax);
    LL_FIELD(f, pivot);
    LL_FIELD(f, sizeDelta);
    LL_FIELD(f, anchoredPosition);
    LL_FIELD(f, dragLayer);
  }

  /// Places the object from the authored anchored position, unless it already stands somewhere
  /// (a non-zero local position: authored "position" or a placed instantiation), which then wins.
  void Awake() override;

  /// Where the element is drawn and hit, in canvas pixels; the object's scale applies.
  Rect ScreenRect() const;
  /// Size in the element's own units (before scale): sizeDelta plus the anchors' span of the parent.
  Vec2 Size() const;
  /// Resizes (through sizeDelta) and keeps every descendant element at its anchored position.
  void SetSize(Vec2 size);
  /// Live offset of the pivot from the anchors' reference point, in parent units.
  Vec2 AnchoredPosition() const;
  /// Moves the object so its pivot sits `position` away from the anchors' reference point.
  void SetAnchoredPosition(Vec2 position);

  /// The rectangle this one is measured in: the parent's, or the whole canvas.
  Rect ParentScreenRect() const;
  /// The parent element's size in its own units, or the canvas size.
  Vec2 ParentSize() const;

 private:
  Vec2 AnchorReference() const;  // world point the anchored position is measured from
  Vec2 ParentScale() const;      // parent units -> canvas pixels
};

/// The design canvas as a rectangle: (0, 0) to (1080, 1920).
Rect CanvasRect();

}  // namespace ll
