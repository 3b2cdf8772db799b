#include "platform/audio/Audio.h"

#include <algorithm>

#include "platform/audio/AudioGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudio.h"
#include "platform/core/World.h"

namespace ll {

Audio::Audio(World& world) : world_(world), backEnd_(std::make_unique<SilentAudio>(world.Time())) {}

Audio::~Audio() = default;

void Audio::UseDevice() {
  if (onDevice_) return;
  backEnd_ = OpenDeviceAudio(world_.GetLog());
  onDevice_ = true;
  // Voices of the old back end mean nothing to the new one; what was playing goes quiet.
  for (auto* source : sources_) source->voice_ = kNoVoice;
}

const SilentAudio* Audio::Silent() const { return onDevice_ ? nullptr : static_cast<const SilentAudio*>(backEnd_.get()); }

float Audio::GroupVolume(const AudioGroup* group) const {
  if (!group) return 1;
  auto it = groupVolumes_.find(group);
  return std::clamp(it != groupVolumes_.end() ? it->second : group->volume, 0.f, 1.f);
}

void Audio::SetGroupVolume(const AudioGroup& group, float volume) { groupVolumes_[&group] = std::clamp(volume, 0.f, 1.f); }

void Audio::RunPhase(const FrameTime&) {
  // Volumes are plain fields the game may change at any time; a frame's delay is not heard.
  for (auto* source : sources_)
    if (source->IsPlaying()) backEnd_->SetVolume(source->Voice(), source->EffectiveVolume());
  backEnd_->Update();
}

void Audio::Remove(AudioSource& source) { std::erase(sources_, &source); }

}  // namespace ll
