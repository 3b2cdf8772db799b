#pragma once
#include <cstddef>
#include <string>

#include "platform/audio/Pcm.h"

namespace ll {

/// A sound ready to play: decoded or synthesised at load into the one sample format (Pcm.h).
struct AudioClip {
  /// The asset id ("sounds/hit"), carried into what the silent back end records.
  std::string id;
  pcm::Samples samples;

  std::size_t Frames() const { return samples.size() / pcm::kChannels; }
  /// Seconds at pitch 1.
  double Length() const { return static_cast<double>(Frames()) / pcm::kRate; }
};

}  // namespace ll
