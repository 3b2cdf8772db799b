/*
 * Turns unit-range floats into stored 16-bit samples and makes pitched copies of a sound by
 * stepping through its frames faster or slower.
 */
#include "platform/audio/Pcm.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"

namespace ll::pcm {

std::int16_t FromUnit(float value) { return static_cast<std::int16_t>(RoundToInt(std::clamp(value, -1.f, 1.f) * 32767.f)); }

Samples Resample(const Samples& in, float pitch) {
  const std::size_t inFrames = in.size() / kChannels;
  if (inFrames == 0 || pitch <= 0) return {};
  // 100 frames become 50 at pitch 2 and 200 at pitch 0.5.
  const auto outFrames = static_cast<std::size_t>(std::floor(static_cast<double>(inFrames) / pitch));
  Samples out(outFrames * kChannels);
  for (std::size_t frame = 0; frame < outFrames; ++frame) {
    double at = static_cast<double>(frame) * pitch;
    auto left = std::min(static_cast<std::size_t>(at), inFrames - 1);
    // The last frame has no successor, so it is blended with itself instead of reading past the
    // end.
    auto right = std::min(left + 1, inFrames - 1);
    double t = at - static_cast<double>(left);
    for (int c = 0; c < kChannels; ++c) {
      double a = in[left * kChannels + c], b = in[right * kChannels + c];
      out[frame * kChannels + c] = static_cast<std::int16_t>(std::lround(a + (b - a) * t));
    }
  }
  return out;
}

}  // namespace ll::pcm
