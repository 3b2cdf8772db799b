/*
 * Reads the bosses, their health and phase labels and the skill bar into the values a bot sees.
 * Numbers come from the label text and skill kinds from the icon sprite, not from the game's own
 * state. The boss list is the one part that carries over between reads: it keeps bosses in the
 * order they were first seen, and the boss the bar follows is derived from that order.
 */
#include "app/sim/BossesShown.h"

#include <algorithm>
#include <cctype>

#include "Scripts/Data/EnumText.h"
#include "app/DecimalText.h"
#include "app/sim/BoardShown.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"

namespace lastline {

namespace {

// The number a label ends with, or nothing when it ends with anything else.
std::optional<double> TrailingNumber(std::string_view text) {
  // Walks back from the end over digits, dots and minus signs, then parses that tail: "Phase 2"
  // gives 2, while "50%" stops at once with an empty tail and gives nothing.
  std::size_t start = text.size();
  while (start > 0 && (std::isdigit(static_cast<unsigned char>(text[start - 1])) || text[start - 1] == '.' || text[start - 1] == '-'))
    --start;
  double value = 0;
  // ParseDecimal, since the browser build's library has no floating-point from_chars.
  if (start == text.size() || !ParseDecimal(text.substr(start), value)) return std::nullopt;
  return value;
}

bool OnScreen(const ll::GameObject& object) {
  const auto* rect = object.GetComponent<ll::RectTransform>();
  if (!rect || !object.ActiveInHierarchy()) return false;
  const ll::Rect shown = rect->ScreenRect(), canvas = ll::CanvasRect();
  // The comparisons are strict, so a rectangle that only touches the canvas edge counts as off
  // screen.
  return shown.max.x > canvas.min.x && shown.min.x < canvas.max.x && shown.max.y > canvas.min.y && shown.min.y < canvas.max.y;
}

const ll::Text* LabelUnder(const ll::GameObject& object) {
  if (const auto* label = object.GetComponent<ll::Text>()) return label;
  for (const ll::GameObject* child : object.Children())
    if (const ll::Text* label = LabelUnder(*child)) return label;
  return nullptr;
}

}  // namespace

void BossesShown::Read(const std::vector<const Boss*>& onField, const ll::Camera* camera, bots::Screen& screen) {
  // Drops bosses that are destroyed or off the field before new ones are added, so each reference
  // left can be followed without a check below. A boss that leaves and returns goes to the end of
  // the order.
  std::erase_if(seen_, [&](const ll::Ref<const Boss>& boss) {
    return !boss || std::find(onField.begin(), onField.end(), boss.TryGet()) == onField.end();
  });
  for (const Boss* boss : onField)
    if (std::find_if(seen_.begin(), seen_.end(), [boss](const auto& s) { return s.TryGet() == boss; }) == seen_.end())
      seen_.emplace_back(*boss);
  screen.bosses.clear();
  for (const auto& boss : seen_) {
    const ll::Vec3 at = boss->Object().Position();
    const ll::Vec3 shown = camera ? camera->WorldToScreen(at) : at;
    screen.bosses.push_back({{shown.x, shown.y}});
  }
  // The bar is taken to follow the boss seen last: index 1 of two bosses, and -1 when there are
  // none.
  screen.barFollows = static_cast<int>(screen.bosses.size()) - 1;
}

std::optional<double> BarNumberShown(const BossHpUI& bar) {
  return bar.hpText ? TrailingNumber(bar.hpText->text) : std::nullopt;
}

std::optional<int> PhaseBannerShown(const ll::GameObject& banner) {
  // Elements outside the canvas are passed over, so a label parked off screen is not read as the
  // current phase.
  for (const ll::GameObject* element : banner.Children())
    if (OnScreen(*element))
      if (const ll::Text* label = LabelUnder(*element))
        if (auto phase = TrailingNumber(label->text)) return static_cast<int>(*phase);
  return std::nullopt;
}

void ReadSkillBar(const SkillIconUI& bar, bots::Screen& screen) {
  screen.skills.clear();
  screen.firstSkillFill = 0;
  for (const auto& ref : bar.skillElements) {
    const SkillElement* slot = ref.TryGet();
    bots::SkillView view;
    if (slot && slot->skillIcon && slot->skillIcon->Object().ActiveInHierarchy() && slot->skillIconData)
      // The icon table says which picture each kind has: the picture tells the kind.
      for (const SkillIconInfo& info : slot->skillIconData->skillIconInfos)
        if (info.skillIcon == slot->skillIcon->sprite) {
          view.kind = EnumNameView(info.skillIconType);
          break;
        }
    if (slot)
      for (const KnockbackDirection& arrow : slot->knockbackDirections)
        if (arrow.ArrowObj && arrow.ArrowObj->ActiveInHierarchy()) view.arrow = EnumNameView(arrow.Direction);
    // The list is empty only on the first pass, because each pass adds a view even for a missing
    // slot. The fill is therefore the first slot's, or 0 when that slot has none.
    if (screen.skills.empty() && slot && slot->cooldownFill) screen.firstSkillFill = slot->cooldownFill->fillAmount;
    screen.skills.push_back(view);
  }
}

}  // namespace lastline
