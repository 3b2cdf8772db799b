#pragma once
#include <cstdint>

namespace ll {

/// The frame clocks. Scaled time is unscaled time multiplied by the time scale.
struct FrameTime {
  static constexpr float kMaxDelta = 1.f / 3.f;

  std::int64_t frame = 0;      // frames begun so far; the first frame is 1
  double unscaledTime = 0;     // seconds of (clamped) real or fixed delta
  double scaledTime = 0;       // the clock that routine waits run on
  float unscaledDelta = 0;
  float delta = 0;             // scaled delta of this frame
  float timeScale = 1;
  int targetFrameRate = -1;    // -1: as fast as the front end likes
};

}  // namespace ll
