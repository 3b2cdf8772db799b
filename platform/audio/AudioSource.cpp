/*
 * Plays one clip through the world's Audio and keeps its own idea of whether it still sounds.
 * Awake must run before Play or Stop, since it sets the audio_ they use.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/core/World.h"

namespace ll {

namespace {
constexpr float kMinPitch = 0.01f;  // a pitch of 0 would never end; nobody hears the difference
}

AudioSource::~AudioSource() {
  if (!audio_) return;  // never created in a world (a loader's throwaway instance)
  audio_->BackEnd().Stop(voice_);
  audio_->Remove(*this);
}

void AudioSource::Awake() {
  audio_ = &GetWorld().Get<Audio>();
  audio_->Add(*this);
}

void AudioSource::Play() {
  if (!clip) {
    GetWorld().GetLog().Error("AudioSource \"" + label + "\" on " + Object().Path() + " has no clip to play");
    return;
  }
  // Must precede the new Play: once voice_ is overwritten, a looping sound could no longer be
  // stopped.
  audio_->BackEnd().Stop(voice_);
  voice_ = audio_->BackEnd().Play({*clip, label, EffectiveVolume(), PlaybackRate(), loop});
  playing_ = true;
  startedAt_ = GetWorld().Time().unscaledTime;
  TraceAction("play");
}

void AudioSource::Stop() {
  audio_->BackEnd().Stop(voice_);
  voice_ = kNoVoice;
  playing_ = false;
  TraceAction("stop");
}

bool AudioSource::IsPlaying() const {
  if (!playing_ || !clip) return false;
  if (loop) return true;
  // Worked out from the clock, not the back end, so silent runs agree: a 2 second clip at pitch 2
  // plays for 1 second.
  return GetWorld().Time().unscaledTime - startedAt_ < clip->Length() / PlaybackRate();
}

float AudioSource::EffectiveVolume() const {
  // Before Awake there is no Audio to ask, so the group counts as 1.
  return std::clamp(volume, 0.f, 1.f) * (audio_ ? audio_->GroupVolume(group) : 1.f);
}

float AudioSource::PlaybackRate() const { return std::max(pitch, kMinPitch); }

void AudioSource::TraceAction(const char* action) const {
  auto& trace = GetWorld().GetTrace();
  if (trace.Enabled()) trace.Emit("sound", {{"name", label}, {"action", action}});
}

}  // namespace ll
