#pragma once
#include "platform/content/Codec.h"
#include "platform/core/Component.h"
#include "platform/core/Visual.h"

namespace ll {

class Sprite;

/// How an image shows less than all of itself as its fill amount drops below 1.
LL_ENUM(FillMethod, None, Horizontal, Vertical, Radial360);

/// A picture on the interface, drawn over its object's rectangle.
class Image : public Component, public Visual {
 public:
  const Sprite* sprite = nullptr;  ///< none draws a plain rectangle of `color`
  Color color;
  /// Share shown, 0..1; write it through SetFillAmount, which clamps.
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::None;
  /// Edge or angle the fill grows from: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
  /// Radial360 0 bottom, 1 right, 2 top, 3 left (clockwise).
  int fillOrigin = 0;
  bool raycastTarget = true;  ///< whether presses can hit this image
  bool enabled = true;        ///< a disabled image is neither drawn nor hit

  /// Declared here, defined beside the Sprite include (the sprite field needs the full type).
  static void Describe(Fields<Image>& f);

  /// Clamps the authored fill amount.
  void Awake() override;
  void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

  void SetAnimatedSprite(const Sprite* animated) override { sprite = animated; }
  void SetAnimatedAlpha(float alpha) override { animatedAlpha_ = alpha; }
  /// The colour drawn this frame: `color` with the animated alpha applied.
  Color DrawnColor() const { return {color.r, color.g, color.b, color.a * animatedAlpha_}; }
  /// Whether the pointer can hit this image now.
  bool CatchesHits() const { return enabled && raycastTarget; }

 private:
  float animatedAlpha_ = 1;
};

}  // namespace ll
