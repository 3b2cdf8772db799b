#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

namespace ll {

namespace {

void CheckRange(LoadContext& ctx, std::string_view key, float value, float min, float max) {
  if (value >= min && value <= max) return;
  PointerStep step(ctx, key);
  ctx.Error(fmt::format("{} must be between {} and {}", key, min, max));
}

// Phase in 0..1; every wave starts at zero so a tone without attack does not click more than needed.
float WaveAt(Wave wave, double phase, std::uint32_t& noise) {
  switch (wave) {
    case Wave::sine: return static_cast<float>(std::sin(2 * std::numbers::pi * phase));
    case Wave::square: return phase < 0.5 ? 1.f : -1.f;
    case Wave::triangle:
      return static_cast<float>(phase < 0.25 ? 4 * phase : phase < 0.75 ? 2 - 4 * phase : 4 * phase - 4);
    case Wave::saw: return static_cast<float>(phase < 0.5 ? 2 * phase : 2 * phase - 2);
    case Wave::noise:
      // xorshift: the same clip renders the same on every run, which replays rely on
      noise ^= noise << 13;
      noise ^= noise >> 17;
      noise ^= noise << 5;
      return static_cast<float>(noise) / 2147483648.f - 1.f;
  }
  return 0;
}

float Envelope(const SynthTone& tone, double t) {
  double level = tone.sustain;
  if (t < tone.attack) level = t / tone.attack;
  else if (t < tone.attack + tone.decay) level = 1 - (1 - tone.sustain) * (t - tone.attack) / tone.decay;
  double left = tone.duration - t;
  if (left < tone.release) level *= left / tone.release;
  return static_cast<float>(level);
}

void RenderTone(const SynthTone& tone, pcm::Samples& out) {
  const auto frames = static_cast<std::size_t>(std::lround(static_cast<double>(tone.duration) * pcm::kRate));
  const double start = tone.frequency;
  const double end = tone.endFrequency > 0 ? tone.endFrequency : tone.frequency;
  std::uint32_t noise = 0x9E3779B9u;
  double phase = 0;
  out.reserve(out.size() + frames * pcm::kChannels);
  for (std::size_t i = 0; i < frames; ++i) {
    double t = static_cast<double>(i) / pcm::kRate;
    float value = WaveAt(tone.wave, phase, noise) * Envelope(tone, t) * tone.volume;
    std::int16_t sample = pcm::FromUnit(value);
    for (int c = 0; c < pcm::kChannels; ++c) out.push_back(sample);
    // A linear sweep: the phase advances by the frequency at this instant.
    double frequency = start + (end - start) * t / tone.duration;
    phase += frequency / pcm::kRate;
    phase -= std::floor(phase);
  }
}

}  // namespace

void CheckTone(const SynthTone& tone, LoadContext& ctx) {
  if (!(tone.duration > 0 && tone.duration <= kMaxToneSeconds)) {
    PointerStep step(ctx, "duration");
    ctx.Error(fmt::format("duration must be above 0 and at most {} seconds", kMaxToneSeconds));
  }
  CheckRange(ctx, "frequency", tone.frequency, 0, pcm::kRate / 2.f);
  CheckRange(ctx, "endFrequency", tone.endFrequency, 0, pcm::kRate / 2.f);
  CheckRange(ctx, "volume", tone.volume, 0, 1);
  CheckRange(ctx, "sustain", tone.sustain, 0, 1);
  CheckRange(ctx, "attack", tone.attack, 0, kMaxToneSeconds);
  CheckRange(ctx, "decay", tone.decay, 0, kMaxToneSeconds);
  CheckRange(ctx, "release", tone.release, 0, kMaxToneSeconds);
}

pcm::Samples Render(const std::vector<SynthTone>& tones) {
  pcm::Samples out;
  for (auto& tone : tones) RenderTone(tone, out);
  return out;
}

}  // namespace ll
