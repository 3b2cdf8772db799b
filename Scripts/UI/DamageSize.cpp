/*
 * Scales a damage label's font once, from the number in its text.
 */
#include "Scripts/UI/DamageSize.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

void DamageSize::Start() {
  if (!label) return;
  float damage = std::strtof(label->text.c_str(), nullptr);
  if (!(damage > 0)) return;  // not a number: the authored size stands
  // By default a hit of 40 is two doublings, 1 + 0.25 * 2 = 1.5; 160 gives 2, held to 1.8.
  float factor = std::clamp(1 + growthPerDoubling * std::log2(damage / baseDamage), smallest, largest);
  label->fontSize = std::max(1, static_cast<int>(std::lround(label->fontSize * factor)));
}
