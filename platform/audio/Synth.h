#pragma once
// Tones rendered to samples at load, so the game has sounds without shipping recordings.
#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio/Pcm.h"
#include "platform/content/Codec.h"

namespace ll {

LL_ENUM(Wave, sine, square, triangle, saw, noise);

/// One tone: a wave swept from `frequency` to `endFrequency` over `duration` seconds, shaped by an
/// attack-decay-sustain-release envelope (attack, decay and release in seconds, sustain a level).
struct SynthTone {
  Wave wave = Wave::sine;
  float frequency = 440;
  float endFrequency = 0;  // 0: no sweep
  float duration = 0;
  float volume = 1;
  float attack = 0;
  float decay = 0;
  float sustain = 1;
  float release = 0;

  static void Describe(Fields<SynthTone>& f) {
    LL_FIELD(f, wave);
    LL_FIELD(f, frequency);
    LL_FIELD(f, endFrequency);
    LL_FIELD(f, duration);
    LL_FIELD(f, volume);
    LL_FIELD(f, attack);
    LL_FIELD(f, decay);
    LL_FIELD(f, sustain);
    LL_FIELD(f, release);
  }
};

/// Reports each value of `tone` that cannot be rendered, at its key below ctx's pointer.
void CheckTone(const SynthTone& tone, LoadContext& ctx);
/// The frames of the tones one after another; each lasts round(duration × rate) frames.
std::size_t FramesOf(const std::vector<SynthTone>& tones);
/// The tones one after another (FramesOf frames).
pcm::Samples Render(const std::vector<SynthTone>& tones);
/// Tunes sounding together, each rendered as Render does and added up (clamped); as long as the
/// longest of them.
pcm::Samples Mix(const std::vector<std::vector<SynthTone>>& voices);

}  // namespace ll
