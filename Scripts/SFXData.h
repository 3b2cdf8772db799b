#pragma once
#include <string>
#include <vector>

#include "Scripts/Data/SoundType.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"

/// One entry of the sound catalogue. `output` and `source` are written by the sound service.
struct Sound {
  std::string name;  // the lookup key; effects played by kind carry the SoundType's name
  SoundType soundType = SoundType::None;
  ll::AudioClip* clip = nullptr;
  ll::AudioGroup* output = nullptr;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playInit = true;
  ll::Ref<ll::AudioSource> source;

  static void Describe(ll::Fields<Sound>& f) {
    f("name", &Sound::name)("soundType", &Sound::soundType)("clip", &Sound::clip)("volume", &Sound::volume)(
        "pitch", &Sound::pitch)("loop", &Sound::loop)("playInit", &Sound::playInit);
  }
};

/// The two sounds of one gem grade.
struct GemSound {
  Sound shootSFX;
  Sound explosionSFX;

  static void Describe(ll::Fields<GemSound>& f) { f("shootSFX", &GemSound::shootSFX)("explosionSFX", &GemSound::explosionSFX); }
};

/// The sound catalogue: music, effect sounds, gem sounds by grade, and their output groups.
struct SFXData {
  std::vector<Sound> bGM;
  std::vector<Sound> sFX;
  std::vector<GemSound> gemSFX;  // index = grade
  ll::AudioGroup* bgmOutput = nullptr;
  ll::AudioGroup* sfxOutput = nullptr;

  static void Describe(ll::Fields<SFXData>& f) {
    f("bGM", &SFXData::bGM)("sFX", &SFXData::sFX)("gemSFX", &SFXData::gemSFX)("bgmOutput", &SFXData::bgmOutput)(
        "sfxOutput", &SFXData::sfxOutput);
  }
};
