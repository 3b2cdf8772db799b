/*
 * Writes the purse's number into its label and remembers it to skip repeats.
 */
#include "Scripts/UI/MoneyText.h"

#include <string>

void TextModule::UpdateText(int money) {
  // shown_ starts empty, which equals no number, so even a first 0 is written.
  if (shown_ == money || !text) return;
  shown_ = money;
  text->SetText(std::to_string(money));
}
