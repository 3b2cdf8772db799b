/*
 * Describe lists the authored fields, without the animated alpha; Awake sends the fill amount
 * through its clamping setter.
 */
#include "platform/ui/Image.h"

#include "platform/sprite/Sprite.h"

namespace ll {

void Image::Describe(Fields<Image>& f) {
  LL_FIELD(f, sprite);
  LL_FIELD(f, color);
  LL_FIELD(f, fillAmount);
  LL_FIELD(f, fillMethod);
  LL_FIELD(f, fillOrigin);
  LL_FIELD(f, raycastTarget);
  LL_FIELD(f, enabled);
}

void Image::Awake() { SetFillAmount(fillAmount); }

}  // namespace ll
