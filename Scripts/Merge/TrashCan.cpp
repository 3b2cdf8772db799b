/*
 * Passes a drop on to the listeners of OnDropEvent and switches the can together with its optional
 * background.
 */
#include "Scripts/Merge/TrashCan.h"

#include "platform/core/GameObject.h"

void TrashCan::OnDrop(const ll::PointerEvent&) { OnDropEvent.Invoke(); }

void TrashCan::OnOff(bool isOn) {
  Object().SetActive(isOn);
  if (onoffBackground) onoffBackground->SetActive(isOn);
}
