#pragma once
#include <string>

#include "platform/audio/AudioBackEnd.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioGroup.h"
#include "platform/content/Codec.h"

namespace ll {

class Audio;

/// Plays a clip on its object's behalf. Each Play and Stop writes a `sound` trace event with the
/// source's label. Timing follows the unscaled clock: pausing the game does not stretch a sound.
class AudioSource : public Component {
 public:
  const AudioClip* clip = nullptr;
  float volume = 1;  // 0..1, scaled by the group's volume
  float pitch = 1;   // playback speed: 2 is an octave up and half as long
  bool loop = false;
  const AudioGroup* group = nullptr;
  /// The name the game gives this sound; what the trace and the silent back end show.
  std::string label;

  static void Describe(Fields<AudioSource>& f) {
    LL_FIELD(f, clip);
    LL_FIELD(f, volume);
    LL_FIELD(f, pitch);
    LL_FIELD(f, loop);
    LL_FIELD(f, group);
    LL_FIELD(f, label);
  }

  ~AudioSource() override;
  void Awake() override;

  /// Starts the clip from its beginning, stopping what this source was playing.
  void Play();
  void Stop();
  /// True from Play until the clip's length / pitch has passed (always, when looping) or Stop.
  bool IsPlaying() const;
  /// The volume heard: volume × group volume, each clamped to 0..1.
  float EffectiveVolume() const;
  /// The back end's voice of the current play, or kNoVoice.
  VoiceId Voice() const { return voice_; }

 private:
  friend class Audio;  // forgets voices when the back end changes
  float PlaybackRate() const;
  void TraceAction(const char* action) const;

  Audio* audio_ = nullptr;  // set by the creation step
  VoiceId voice_ = kNoVoice;
  bool playing_ = false;
  double startedAt_ = 0;  // unscaled seconds
};

}  // namespace ll
