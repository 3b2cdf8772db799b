#pragma once
// The one sample format every clip is kept in, whatever it was authored as: the device is opened
// in it too, so a clip plays without a conversion at play time.
#include <cstdint>
#include <vector>

namespace ll::pcm {

inline constexpr int kRate = 44100;
inline constexpr int kChannels = 2;

/// Interleaved stereo frames of signed 16-bit samples at kRate.
using Samples = std::vector<std::int16_t>;

/// A sample in -1..1 as stored (clamped).
std::int16_t FromUnit(float value);
/// The same sound played `pitch` times faster (and so higher), by linear interpolation.
Samples Resample(const Samples& in, float pitch);

}  // namespace ll::pcm
