#pragma once
#include "platform/content/Codec.h"
#include "platform/core/Component.h"
#include "platform/render/Screen.h"

/// Screen set-up: the design resolution at start, and the main camera fitted to the screen's
/// shape with bars, again whenever the screen changes size.
class Resolution : public ll::Component {
 public:
  void Awake() override;
  /// Re-fits on the first frame and after every change of the screen's size.
  void Update() override;
  /// Fits the resolution and the main camera's viewport to the screen's current shape: the
  /// screen's own letter-box fit, the one the canvas and the pointer go through.
  void SetResolution1();

  static void Describe(ll::Fields<Resolution>&) {}

 private:
  ll::Screen::Resolution fitted_{0, 0};  // the screen size the camera was last fitted to
};
