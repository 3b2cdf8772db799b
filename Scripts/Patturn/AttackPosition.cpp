/*
 * Looks up strike positions by number and passes Init and SetTop on to each linked one, skipping
 * empty references.
 */
#include "Scripts/Patturn/AttackPosition.h"

#include <string>

#include "platform/core/World.h"

TargetPosition* AttackPosition::GetTargetPosition(int index) const {
  // An empty reference inside the range falls through to the same error line as index -1 or an
  // index equal to the size.
  if (index >= 0 && static_cast<std::size_t>(index) < transforms.size())
    if (TargetPosition* position = transforms[static_cast<std::size_t>(index)].TryGet()) return position;
  GetWorld().GetLog().Error("AttackPosition.GetTargetPosition() : index " + std::to_string(index) + " is not exist");
  return nullptr;
}

void AttackPosition::Init() {
  for (auto& position : transforms)
    if (position) position->Init();
}

void AttackPosition::SetTop(int nowTop) {
  for (auto& position : transforms)
    if (position) position->SetTop(nowTop);
}
