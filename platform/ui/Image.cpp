#include "platform/ui/Image.h"

#include "platform/sprite/Sprite.h"

namespace ll {

void Image::Describe(Fields<Image>& f) {
  f("sprite", &Image::sprite)("color", &Image::color)("fillAmount", &Image::fillAmount)("fillMethod", &Image::fillMethod)(
      "fillOrigin", &Image::fillOrigin)("raycastTarget", &Image::raycastTarget)("enabled", &Image::enabled);
}

void Image::Awake() { SetFillAmount(fillAmount); }

}  // namespace ll
