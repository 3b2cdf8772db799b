/*
 * Reads numbers back out of label text and counts the field's lines. The purse and clock readers
 * check each reference on the way to their label.
 */
#include "app/sim/Displays.h"

#include <charconv>

namespace lastline {

std::optional<int> NumberShown(const ll::Text& label) {
  int value = 0;
  const std::string& text = label.text;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: "120" gives 120, but "12s", " 5", an empty label or a
  // value too large for int gives nothing.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<int> MoneyShown(const IngameCost& purse) {
  if (!purse.moneyText || !purse.moneyText->text) return std::nullopt;
  return NumberShown(*purse.moneyText->text);
}

std::optional<int> ClockShown(const IngameTimer& clock) {
  if (!clock.ingameTimerUI || !clock.ingameTimerUI->timeText) return std::nullopt;
  return NumberShown(*clock.ingameTimerUI->timeText);
}

LinesShown FieldLinesShown(const PlayerField& field) {
  LinesShown shown;
  for (const PlayerFieldInfo& line : field.playerFieldData) {
    ++shown.lines;
    // A line without an animator counts as standing.
    shown.standing += !(line.animator && line.animator->CurrentState() == "Collapse");
  }
  return shown;
}

}  // namespace lastline
