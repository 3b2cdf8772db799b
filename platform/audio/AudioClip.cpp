/*
 * Holds a clip as samples or as tones still to be rendered, counting frames up front so that
 * Length needs no rendering.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>

namespace ll {

void AudioClip::SetSamples(pcm::Samples samples) {
  samples_ = std::move(samples);
  frames_ = samples_.size() / pcm::kChannels;
  voices_.clear();
}

void AudioClip::SetVoices(std::vector<std::vector<SynthTone>> voices) {
  voices_ = std::move(voices);
  frames_ = 0;
  for (auto& voice : voices_) frames_ = std::max(frames_, FramesOf(voice));
  samples_.clear();
}

const pcm::Samples& AudioClip::Samples() const {
  // Runs once per clip, so voices must be set before the first call.
  std::call_once(rendered_, [this] {
    if (!voices_.empty()) samples_ = Mix(voices_);  // a single voice mixes to exactly its own render
  });
  return samples_;
}

}  // namespace ll
