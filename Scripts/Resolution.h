#pragma once
#include "platform/content/Codec.h"
#include "platform/core/Component.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

/// Screen set-up: the design resolution at start, and the main camera fitted to the screen's
/// shape with bars, again whenever the screen changes size.
class Resolution : public ll::Component {
 public:
  /// Width over height of the design (1080 × 1920).
  static constexpr float kDesignAspect = 0.5625f;

  void Awake() override;
  /// Re-fits on the first frame and after every change of the screen's size.
  void Update() override;
  /// Fits the resolution and the main camera's viewport to the screen's current shape.
  void SetResolution1();
  /// The part of a screen of that many pixels that shows the design at its own shape: a centred
  /// column on wider screens, a centred band on taller ones, everything at exactly 9:16.
  static ll::NormalizedRect LetterBox(int width, int height);

  static void Describe(ll::Fields<Resolution>&) {}

 private:
  ll::Screen::Resolution fitted_{0, 0};  // the screen size the camera was last fitted to
};
