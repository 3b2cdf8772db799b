#pragma once
// The seam between the Audio subsystem and what makes the sound: the device, or nothing at all.
#include <memory>
#include <string_view>

namespace ll {

class AudioClip;
class Log;

/// One sound started by a source; the back end keeps nothing of it but what it needs to play.
struct PlayRequest {
  const AudioClip& clip;
  std::string_view label;
  float volume;  // effective: the source's volume times its group's
  float pitch;   // above 0
  bool loop;
};

/// A started sound, for stopping it or changing its volume; kNoVoice when nothing plays.
using VoiceId = int;
inline constexpr VoiceId kNoVoice = -1;

/// Plays clips. A voice id that has finished, or was never given, is ignored by every call.
class AudioBackEnd {
 public:
  virtual ~AudioBackEnd() = default;
  /// Starts the clip from its beginning.
  virtual VoiceId Play(const PlayRequest& request) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  /// Once a frame: work the back end spreads over frames.
  virtual void Update() {}
};

/// The sound device through SDL_mixer; when it cannot be opened, SDL's dummy driver, with one
/// information line in `log`. Never fails.
std::unique_ptr<AudioBackEnd> OpenDeviceAudio(Log& log);

}  // namespace ll
