#pragma once
// Tones rendered to samples at load, so the game has sounds without shipping recordings.
#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio/Pcm.h"
#include "platform/content/Codec.h"

namespace ll {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

template <>
struct EnumNames<Wave> {
  static constexpr std::pair<std::string_view, int> values[] = {
      {"sine", 0}, {"square", 1}, {"triangle", 2}, {"saw", 3}, {"noise", 4}};
};

/// One tone: a wave swept from `frequency` to `endFrequency` over `duration` seconds, shaped by an
/// attack-decay-sustain-release envelope (attack, decay and release in seconds, sustain a level).
struct SynthTone {
  Wave wave = Wave::Sine;
  float frequency = 440;
  float endFrequency = 0;  // 0: no sweep
  float duration = 0;
  float volume = 1;
  float attack = 0;
  float decay = 0;
  float sustain = 1;
  float release = 0;

  static void Describe(Fields<SynthTone>& f) {
    f("wave", &SynthTone::wave)("frequency", &SynthTone::frequency)("endFrequency", &SynthTone::endFrequency)(
        "duration", &SynthTone::duration)("volume", &SynthTone::volume)("attack", &SynthTone::attack)(
        "decay", &SynthTone::decay)("sustain", &SynthTone::sustain)("release", &SynthTone::release);
  }
};

/// Reports each value of `tone` that cannot be rendered, at its key below ctx's pointer.
void CheckTone(const SynthTone& tone, LoadContext& ctx);
/// The frames of the tones one after another; each lasts round(duration × rate) frames.
std::size_t FramesOf(const std::vector<SynthTone>& tones);
/// The tones one after another (FramesOf frames).
pcm::Samples Render(const std::vector<SynthTone>& tones);

}  // namespace ll
