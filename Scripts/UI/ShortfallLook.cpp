/*
 * Compares the purse with the offered record's cost on every update and recolours the button only
 * when the answer flips.
 */
#include "Scripts/UI/ShortfallLook.h"

#include "platform/core/World.h"

void ShortfallLook::Start() {
  purse_ = GetWorld().FindFirst<IngameCost>();
  // The authored colours must be read before the first Show overwrites them.
  if (buttonUI && buttonUI->priceText) priceColor_ = buttonUI->priceText->color;
  if (face) faceColor_ = face->color;
}

void ShortfallLook::Update() {
  if (!purse_ || !buttonUI || !buttonUI->_entityData) return;
  bool isShort = !purse_->IsEnough(buttonUI->_entityData->cost);
  if (isShort != short_) Show(isShort);
}

void ShortfallLook::Show(bool isShort) {
  short_ = isShort;
  if (buttonUI->priceText) buttonUI->priceText->color = isShort ? shortColor : priceColor_;
  if (!face) return;
  // Scales the authored colour, not the current one, so repeated dimming cannot compound.
  float k = isShort ? dimming : 1;
  face->color = {faceColor_.r * k, faceColor_.g * k, faceColor_.b * k, faceColor_.a};
}
