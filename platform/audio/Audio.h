#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackEnd.h"
#include "platform/core/FrameSystem.h"

namespace ll {

class AudioSource;
class SilentAudio;
struct AudioGroup;
class World;

/// The world's audio: owns the back end (silent unless the front end asks for the device), the
/// run-time group volumes and the live sources. Reach it with `world.Get<ll::Audio>()`.
class Audio : public FrameSystem {
 public:
  static constexpr FramePhase kPhase = FramePhase::Audio;

  explicit Audio(World& world);
  ~Audio() override;

  /// Plays on the sound device from now on (SDL's dummy driver when it cannot be opened); meant
  /// for the front end's start: sounds already playing are not carried over.
  void UseDevice();
  /// The silent back end's record of plays, or nullptr while the device is in use.
  const SilentAudio* Silent() const;

  /// The group's volume in this world: the authored one until set; 1 for no group.
  float GroupVolume(const AudioGroup* group) const;
  /// Changes the group's volume (clamped to 0..1) for every source in it, playing ones included.
  void SetGroupVolume(const AudioGroup& group, float volume);

  /// Keeps every playing voice at its source's effective volume.
  void RunPhase(const FrameTime&) override;
  /// Group volumes are kept by group: the next content's groups start at their authored volumes.
  void ReplaceContent(const ContentDb*, const ContentDb&) override { groupVolumes_.clear(); }

  // Used by AudioSource.
  AudioBackEnd& BackEnd() { return *backEnd_; }
  void Add(AudioSource& source) { sources_.push_back(&source); }
  void Remove(AudioSource& source);

 private:
  World& world_;
  std::unique_ptr<AudioBackEnd> backEnd_;
  bool onDevice_ = false;
  std::unordered_map<const AudioGroup*, float> groupVolumes_;
  std::vector<AudioSource*> sources_;  // creation order
};

}  // namespace ll
