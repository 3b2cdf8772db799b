#pragma once
// Tones rendered to samples at load, so the game has sounds without shipping recordings.
#include <cstddef>
#include <cstdint>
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

/// Mix a piece at a time, for a long tune that should start playing before all of it is rendered:
/// the pieces in order are Mix's samples exactly.
/// Warning: it reads `voices` as it goes; they must outlive it.
class SynthStream {
 public:
  explicit SynthStream(const std::vector<std::vector<SynthTone>>& voices);
  /// The whole tune's frames, and those rendered so far.
  std::size_t Frames() const { return frames_; }
  std::size_t Done() const { return done_; }
  /// Renders the next `frames` frames (fewer at the end) into `out`; returns how many it rendered.
  std::size_t Next(std::int16_t* out, std::size_t frames);

 private:
  struct Voice {
    const std::vector<SynthTone>* tones;
    std::size_t tone;   // the one sounding now
    std::size_t frame;  // into it
    double phase;
    std::uint32_t noise;
  };
  // Renders up to `frames` of the voice's next frames into `out` (fewer once it ends); returns the
  // end of what it wrote.
  static std::int16_t* RenderVoice(Voice& voice, std::size_t frames, std::int16_t* out);

  std::vector<Voice> voices_;
  std::size_t frames_ = 0, done_ = 0;
  std::vector<std::int32_t> sum_;     // a piece's voices added up
  std::vector<std::int16_t> piece_;  // one voice's part of it
};

}  // namespace ll
