/*
 * Switches a button on or off, tracing only real changes, and turns a click into onClick while it
 * is on.
 */
#include "platform/ui/Button.h"

#include "platform/core/World.h"

namespace ll {

void Button::SetInteractable(bool value) {
  if (value == interactable) return;
  interactable = value;
  if (Trace& trace = GetWorld().GetTrace(); trace.Enabled())
    trace.Emit("enabled", {{"object", Object().Path()}, {"value", value}});
}

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace ll
