#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioBackEnd.h"
#include "platform/core/Time.h"

namespace ll {

/// What the silent back end heard: which source label played which clip, in which frame.
struct PlayedSound {
  std::string label;
  std::string clip;  // the clip's asset id
  std::int64_t frame;
  float volume;      // the latest volume it was asked to play at
};

/// Plays nothing and writes down every play: headless runs and tests.
class SilentAudio : public AudioBackEnd {
 public:
  explicit SilentAudio(const FrameTime& time) : time_(time) {}
  VoiceId Play(const PlayRequest& request) override;
  void Stop(VoiceId) override {}
  void SetVolume(VoiceId voice, float volume) override;
  /// Every play so far, in order.
  const std::vector<PlayedSound>& Played() const { return played_; }

 private:
  const FrameTime& time_;
  std::vector<PlayedSound> played_;
};

}  // namespace ll
