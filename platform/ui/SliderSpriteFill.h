#pragma once
#include "platform/content/Codec.h"
#include "platform/core/Component.h"
#include "platform/ui/Slider.h"

namespace ll {

/// Shows a slider over a world object: scales the `fill` object's width to the slider's fraction,
/// keeping its left edge in place. Interface rectangles live in canvas pixels; this works in world
/// units, for bars that follow a unit around.
class SliderSpriteFill : public Component {
 public:
  Ref<Slider> slider;
  Ref<GameObject> fill;
  float width = 1;  // the full bar's width in the fill's parent's units

  static void Describe(Fields<SliderSpriteFill>& f) {
    LL_FIELD(f, slider);
    LL_FIELD(f, fill);
    LL_FIELD(f, width);
  }

  void Awake() override;
  void Update() override;

 private:
  float shown_ = -1;  // the fraction last applied; nothing to do while it holds
  float baseX_ = 0;
  Vec3 baseScale_{1, 1, 1};
};

}  // namespace ll
