#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Scripts/SFXData.h"
#include "platform/core/Component.h"

/// The game's one sound service: an audio source per catalogue entry, played by name, by kind or,
/// for gem sounds, by grade.
class SoundManager : public ll::Component {
 public:
  /// The shared service; the first one created keeps the place.
  static ll::Ref<SoundManager> Instance;

  const ::SFXData* SFXData = nullptr;  // authored; the sources live on the world's copy of it
  /// Name cache shared by music and effects: once a key was found in one group, it is used for all.
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  std::unordered_map<std::string, Sound*, KeyHash, std::equal_to<>> soundDict;

  void Awake() override;

  void PlayBGM(std::string_view name) { Play(catalogue_->bGM, name); }
  void StopBGM(std::string_view name) { Stop(catalogue_->bGM, name); }
  void PlaySFX(std::string_view name) { Play(catalogue_->sFX, name); }
  void PlaySFX(SoundType sfxType);
  void StopSFX(std::string_view name) { Stop(catalogue_->sFX, name); }
  void StopSFX(SoundType sfxType);
  void PlayGemSFXByGrade(int grade, GemSoundType gemSoundType);

  static void Describe(ll::Fields<SoundManager>& f) {
    LL_FIELD(f, SFXData).Required();
  }

 private:
  void AddSource(Sound& sound, const ll::AudioGroup* output);
  /// The cached or first matching entry; nullptr when the group has none (and nothing is cached).
  Sound* Find(std::vector<Sound>& group, std::string_view key);
  void Play(std::vector<Sound>& group, std::string_view key);
  void Stop(std::vector<Sound>& group, std::string_view key);

  ::SFXData* catalogue_ = nullptr;  // this world's copy of SFXData, which holds the sources
};
