#pragma once
#include "platform/content/Codec.h"
#include "platform/core/Component.h"
#include "platform/ui/RectTransform.h"

namespace ll {

/// A bar showing a value within a range; the renderer fills `fillRect` to the value's fraction.
class Slider : public Component {
 public:
  float minValue = 0;
  float maxValue = 1;
  /// Always within [minValue, maxValue]; write it through SetValue, which clamps.
  float value = 0;
  /// The element drawn as the filled part, from its left edge to NormalizedValue() of its width.
  Ref<RectTransform> fillRect;

  static void Describe(Fields<Slider>& f) {
    LL_FIELD(f, minValue);
    LL_FIELD(f, maxValue);
    LL_FIELD(f, value);
    LL_FIELD(f, fillRect);
  }

  /// Clamps the authored value into the range.
  void Awake() override { SetValue(value); }
  void SetValue(float v);
  /// Where the value lies in the range, 0..1 (0 for an empty range).
  float NormalizedValue() const;
};

}  // namespace ll
