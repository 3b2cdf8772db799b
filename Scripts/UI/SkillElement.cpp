#include "Scripts/UI/SkillElement.h"

#include <optional>

namespace {
/// The horizontal part wins: a diagonal push shows only its left or right arrow; none for (0, 0).
std::optional<Direction> ArrowFor(ll::Vec3 knockback) {
  if (knockback.x > 0) return Direction::Right;
  if (knockback.x < 0) return Direction::Left;
  if (knockback.y > 0) return Direction::Up;
  if (knockback.y < 0) return Direction::Down;
  return std::nullopt;
}
}  // namespace

void SkillElement::Init(SkillIconType skillIconType, float cooldown, ll::Vec3 knockbackDirection) {
  _cooldown = cooldown;
  // A kind the table lacks (already logged) leaves the slot without a picture rather than with
  // whatever the last action showed.
  const SkillIconInfo* info = skillIconData ? skillIconData->GetData(skillIconType) : nullptr;
  skillIcon->sprite = info ? info->skillIcon : nullptr;
  skillIcon->Object().SetActive(info != nullptr);
  UpdateCooldown(cooldown);
  HideArrows();
  ShowArrow(knockbackDirection);
}

void SkillElement::Init() {
  skillIcon->Object().SetActive(false);
  cooldownFill->SetFillAmount(0);
  HideArrows();
}

void SkillElement::UpdateCooldown(float cooldown) {
  // An action that charges for no time has nothing to count down.
  cooldownFill->SetFillAmount(_cooldown > 0 ? 1 - cooldown / _cooldown : 0);
}

void SkillElement::HideArrows() {
  for (auto& arrow : knockbackDirections)
    if (arrow.ArrowObj) arrow.ArrowObj->SetActive(false);
}

void SkillElement::ShowArrow(ll::Vec3 knockbackDirection) {
  std::optional<Direction> direction = ArrowFor(knockbackDirection);
  if (!direction) return;
  for (auto& arrow : knockbackDirections)
    if (arrow.Direction == *direction) {
      if (arrow.ArrowObj) arrow.ArrowObj->SetActive(true);
      return;
    }
}
