/*
 * Records plays in place of sounding them.
 */
#include "platform/audio/SilentAudio.h"

#include "platform/audio/AudioClip.h"

namespace ll {

VoiceId SilentAudio::Play(const PlayRequest& request) {
  played_.push_back({std::string(request.label), request.clip.id, time_.frame, request.volume});
  // The id is the record's index, which SetVolume relies on; records are never removed, so ids
  // stay valid.
  return static_cast<VoiceId>(played_.size() - 1);
}

void SilentAudio::SetVolume(VoiceId voice, float volume) {
  if (voice >= 0 && static_cast<std::size_t>(voice) < played_.size()) played_[static_cast<std::size_t>(voice)].volume = volume;
}

}  // namespace ll
