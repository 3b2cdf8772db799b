#include "platform/audio/Pcm.h"

#include <algorithm>
#include <cmath>

namespace ll::pcm {

std::int16_t FromUnit(float value) {
  // std::lround's result without its library call, which was most of a long tune's render: a
  // float's value and a half add up exactly in a double, so the cast rounds halves away from zero.
  const double scaled = std::clamp(value, -1.f, 1.f) * 32767.f;
  return static_cast<std::int16_t>(scaled + (scaled < 0 ? -0.5 : 0.5));
}

Samples Resample(const Samples& in, float pitch) {
  const std::size_t inFrames = in.size() / kChannels;
  if (inFrames == 0 || pitch <= 0) return {};
  const auto outFrames = static_cast<std::size_t>(std::floor(static_cast<double>(inFrames) / pitch));
  Samples out(outFrames * kChannels);
  for (std::size_t frame = 0; frame < outFrames; ++frame) {
    double at = static_cast<double>(frame) * pitch;
    auto left = std::min(static_cast<std::size_t>(at), inFrames - 1);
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
