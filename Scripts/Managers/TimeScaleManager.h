#pragma once
#include "platform/content/Codec.h"
#include "platform/core/Component.h"

/// The pause controller: writes the global time scale every frame — stopped while paused, slowed
/// while any finger is on the screen, full speed otherwise.
class TimeScaleManager : public ll::Component {
 public:
  /// The pause controller created last.
  static ll::Ref<TimeScaleManager> instance;

  /// Time scale while the screen is touched.
  float slowTimeScale = 0.3f;

  bool IsStop() const { return isStop; }
  /// Pauses or resumes from this frame's per-frame step on; the tutorial is its only writer.
  void SetIsStop(bool value) { isStop = value; }

  void Awake() override { instance = this; }
  void Update() override;

  static void Describe(ll::Fields<TimeScaleManager>& f) { LL_FIELD(f, slowTimeScale); }

 private:
  bool isStop = false;
};
