/*
 * Checks the index and the label's ref before writing, so a bad index leaves only a log entry.
 */
#include "Scripts/Managers/StateText.h"

#include "platform/core/World.h"

ll::Ref<StateText> StateText::instance;

void StateText::SetText(std::string value, int index) {
  if (index < 0 || index >= static_cast<int>(text.size()) || !text[index]) {
    GetWorld().GetLog().Error("StateText.SetText() : no label " + std::to_string(index));
    return;
  }
  text[index]->SetText(std::move(value));
}
