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
  const ll::AudioClip* clip = nullptr;
  const ll::AudioGroup* output = nullptr;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playInit = true;
  ll::Ref<ll::AudioSource> source;

  static void Describe(ll::Fields<Sound>& f) {
    LL_FIELD(f, name);
    LL_FIELD(f, soundType);
    LL_FIELD(f, clip);
    LL_FIELD(f, volume);
    LL_FIELD(f, pitch);
    LL_FIELD(f, loop);
    LL_FIELD(f, playInit);
  }
};

/// The two sounds of one gem grade.
struct GemSound {
  Sound shootSFX;
  Sound explosionSFX;

  static void Describe(ll::Fields<GemSound>& f) {
    LL_FIELD(f, shootSFX);
    LL_FIELD(f, explosionSFX);
  }
};

/// The sound catalogue: music, effect sounds, gem sounds by grade, their output groups and the
/// mixer those belong to.
struct SFXData {
  std::vector<Sound> bGM;
  std::vector<Sound> sFX;
  std::vector<GemSound> gemSFX;  // index = grade
  const ll::AudioGroup* bgmOutput = nullptr;
  const ll::AudioGroup* sfxOutput = nullptr;
  std::string audioMixer;  // the name of the groups' mixer; each group carries its own volume, so nothing reads it

  static void Describe(ll::Fields<SFXData>& f) {
    LL_FIELD(f, bGM);
    LL_FIELD(f, sFX);
    LL_FIELD(f, gemSFX);
    LL_FIELD(f, bgmOutput);
    LL_FIELD(f, sfxOutput);
    LL_FIELD(f, audioMixer);
  }
};
