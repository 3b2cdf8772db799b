#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace ll {

/// What a pointer handler learns about the press, drag or release it receives.
struct PointerEvent {
  int fingerId = 0;                 ///< 0 is the mouse
  Vec2 position;                    ///< canvas pixels, now
  Vec2 delta;                       ///< movement since this finger's previous event
  Vec2 pressPosition;               ///< where the press began
  Ref<GameObject> pressed;          ///< the element the press hit (absent when it hit nothing)
  Ref<GameObject> dragged;          ///< the object being dragged, absent when there is no drag
};

// Interfaces that components implement to hear the pointer. An event goes to the nearest object,
// from the element under the pointer up through its parents, that has a component implementing it;
// every such component on that object hears it.

/// A press began on this element or one of its children.
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// A press that began here moved past the drag threshold.
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

/// The pointer moved during a drag of this object; `event.position` is the screen position.
/// Implementing it is what makes an object draggable.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(const PointerEvent& event) = 0;
};

/// The drag of this object ended; comes after the drop.
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(const PointerEvent& event) = 0;
};

/// Something dragged was released over this element; `event.dragged` says what.
class DropHandler {
 public:
  virtual ~DropHandler() = default;
  virtual void OnDrop(const PointerEvent& event) = 0;
};

/// A press began and ended on this element without becoming a drag.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

}  // namespace ll
