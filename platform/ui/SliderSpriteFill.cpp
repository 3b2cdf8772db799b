/*
 * Scales and shifts a bar from the pose captured in Awake, so repeated changes don't compound.
 */
#include "platform/ui/SliderSpriteFill.h"

#include "platform/core/GameObject.h"

namespace ll {

void SliderSpriteFill::Awake() {
  if (!fill) return;
  baseX_ = fill->LocalPosition().x;
  baseScale_ = fill->LocalScale();
}

void SliderSpriteFill::Update() {
  if (!slider || !fill) return;
  float fraction = slider->NormalizedValue();
  if (fraction == shown_) return;
  shown_ = fraction;
  Vec3 p = fill->LocalPosition();
  // With width 2 and fraction 0.25, the centre moves left by 0.75.
  fill->SetLocalPosition({baseX_ - (1 - fraction) * width / 2, p.y, p.z});
  fill->SetLocalScale({baseScale_.x * fraction, baseScale_.y, baseScale_.z});
}

}  // namespace ll
