#include "platform/ui/Button.h"

namespace ll {

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace ll
