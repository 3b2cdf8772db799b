/*
 * Drives the boss bar from two sides: Init starts a routine that counts up to full health, while
 * HpUpdate writes the current health directly. Both go through Show, which divides by _maxHp, so
 * Init must come before any update.
 */
#include "Scripts/UI/BossHpUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Scripts/Data/DecimalText.h"
#include "platform/core/World.h"

namespace {
constexpr float kFillInSeconds = 1;
}

void BossHpUI::Init(float maxHp) {
  IsDead = false;
  // Emptied first because FillIn takes its starting health from the slider.
  slider->SetValue(0);
  _maxHp = maxHp;
  StartRoutine(FillIn(maxHp, kFillInSeconds));
}

ll::Routine BossHpUI::FillIn(float hp, float time) {
  float start = slider->value * _maxHp;
  float elapsed = 0;
  // Nothing stops the count: a hit inside the second shows until the next frame's pass.
  while (elapsed < time) {
    elapsed += GetWorld().Time().delta;
    // With 200 health, a quarter of a second in shows 50 and a bar at 0.25. The clamp makes the
    // last pass land exactly on the target when a frame overshoots the second.
    float shown = start + (hp - start) * std::clamp(elapsed / time, 0.f, 1.f);
    Show(shown, "Hp: " + std::to_string(std::lround(shown)));
    ll::NextFrame next;
    co_await next;
  }
}

void BossHpUI::HpUpdate(float hp) {
  if (IsDead) return;
  Show(hp, "Hp: " + DecimalText(hp));
}

void BossHpUI::Show(float hp, std::string text) {
  if (hpText) hpText->SetText(std::move(text));
  if (slider) slider->SetValue(hp / _maxHp);
}

void BossHpUI::Dead() {
  IsDead = true;
  slider->SetValue(0);
  hpText->SetText("");
}

void BossHpUI::Reset() {
  slider->SetValue(0);
  hpText->SetText("");
}
