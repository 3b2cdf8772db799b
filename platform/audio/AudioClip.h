#pragma once
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/Pcm.h"
#include "platform/audio/Synth.h"

namespace ll {

/// A sound ready to play in the one sample format (Pcm.h): decoded at load, or synthesised from
/// its tones the first time its samples are wanted, which a run with the silent back end never
/// does.
class AudioClip {
 public:
  AudioClip() = default;
  AudioClip(std::string clipId, pcm::Samples samples) : id(std::move(clipId)) { SetSamples(std::move(samples)); }
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  /// The asset id ("sounds/hit"), carried into what the silent back end records.
  std::string id;

  void SetSamples(pcm::Samples samples);
  /// Tunes sounding together (one, for a plain tune), synthesised on first use as Mix does.
  void SetVoices(std::vector<std::vector<SynthTone>> voices);
  /// The samples; a synthesised clip renders them here once (safe from any thread).
  const pcm::Samples& Samples() const;
  /// The tunes a synthesised clip is made of; empty for a decoded one.
  const std::vector<std::vector<SynthTone>>& Voices() const { return voices_; }
  std::size_t Frames() const { return frames_; }
  /// Seconds at pitch 1.
  double Length() const { return static_cast<double>(Frames()) / pcm::kRate; }

 private:
  std::vector<std::vector<SynthTone>> voices_;
  std::size_t frames_ = 0;
  mutable pcm::Samples samples_;
  mutable std::once_flag rendered_;
};

}  // namespace ll
