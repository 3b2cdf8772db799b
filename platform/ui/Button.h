#pragma once
#include "platform/content/Codec.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/PointerEvent.h"

namespace ll {

/// A pressable element: clicks call `onClick` while it is interactable.
/// A disabled button still takes the clicks aimed at it (they stop here) but does nothing.
class Button : public Component, public PointerClickHandler {
 public:
  bool interactable = true;
  Event<> onClick;

  static void Describe(Fields<Button>& f) {
    LL_FIELD(f, interactable);
  }

  /// Whether presses work now; the renderer draws a button that is not dimmed.
  bool IsInteractable() const { return interactable; }
  /// Switches presses on or off; a change is the trace event `enabled`.
  void SetInteractable(bool value);
  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace ll
