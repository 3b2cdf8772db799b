#include "platform/audio/AudioClip.h"

namespace ll {

void AudioClip::SetSamples(pcm::Samples samples) {
  samples_ = std::move(samples);
  frames_ = samples_.size() / pcm::kChannels;
  tones_.clear();
}

void AudioClip::SetTones(std::vector<SynthTone> tones) {
  tones_ = std::move(tones);
  frames_ = FramesOf(tones_);
  samples_.clear();
}

const pcm::Samples& AudioClip::Samples() const {
  std::call_once(rendered_, [this] {
    if (!tones_.empty()) samples_ = Render(tones_);
  });
  return samples_;
}

}  // namespace ll
