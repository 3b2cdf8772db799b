#include "platform/ui/Slider.h"

#include <algorithm>

namespace ll {

void Slider::SetValue(float v) {
  // An inverted range holds nothing but its minimum.
  value = std::max(minValue, std::min(v, maxValue));
}

float Slider::NormalizedValue() const {
  if (maxValue <= minValue) return 0;
  return Clamp01((value - minValue) / (maxValue - minValue));
}

}  // namespace ll
