/*
 * Checks tone descriptions and turns them into samples. CheckTone reports bad fields to the load
 * context; rendering does not check again, though it divides by the duration. Mix renders each
 * tune with Render, which sizes one buffer and has RenderTone fill it tone by tone, then adds the
 * tunes together.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "platform/content/ContentLimits.h"

namespace ll {

namespace {

void CheckRange(LoadContext& ctx, std::string_view key, float value, float min, float max) {
  // Written as a test for being inside, so NaN fails it and is reported.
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
      // Climbs to 1 at phase 0.25, falls through 0 at 0.5 to -1 at 0.75, then returns to 0.
      return static_cast<float>(phase < 0.25 ? 4 * phase : phase < 0.75 ? 2 - 4 * phase : 4 * phase - 4);
    case Wave::saw: return static_cast<float>(phase < 0.5 ? 2 * phase : 2 * phase - 2);
    case Wave::noise:
      // xorshift: the same clip renders the same on every run, which replays rely on
      noise ^= noise << 13;
      noise ^= noise >> 17;
      noise ^= noise << 5;
      // Dividing 32 bits by 2^31 gives 0 to 2, shifted here to -1 to 1.
      return static_cast<float>(noise) / 2147483648.f - 1.f;
  }
  return 0;
}

// With attack 0.1, decay 0.1 and sustain 0.5, the level at 0.15 seconds is 0.75. A zero attack or
// decay never matches its branch, so nothing divides by zero. The release scales whatever level
// was reached, even when it overlaps the attack.
float Envelope(const SynthTone& tone, double t) {
  double level = tone.sustain;
  if (t < tone.attack) level = t / tone.attack;
  else if (t < tone.attack + tone.decay) level = 1 - (1 - tone.sustain) * (t - tone.attack) / tone.decay;
  double left = tone.duration - t;
  if (left < tone.release) level *= left / tone.release;
  return static_cast<float>(level);
}

std::size_t FramesOf(const SynthTone& tone) {
  return static_cast<std::size_t>(std::lround(static_cast<double>(tone.duration) * pcm::kRate));
}

// Writes the tone's frames from `out` on; returns the end of what it wrote.
std::int16_t* RenderTone(const SynthTone& tone, std::int16_t* out) {
  const std::size_t frames = FramesOf(tone);
  const double start = tone.frequency;
  const double end = tone.endFrequency > 0 ? tone.endFrequency : tone.frequency;
  std::uint32_t noise = 0x9E3779B9u;
  // Phase and noise restart here, so a tone renders the same wherever it stands in a tune.
  double phase = 0;
  for (std::size_t i = 0; i < frames; ++i) {
    double t = static_cast<double>(i) / pcm::kRate;
    float value = WaveAt(tone.wave, phase, noise) * Envelope(tone, t) * tone.volume;
    std::int16_t sample = pcm::FromUnit(value);
    out = std::fill_n(out, pcm::kChannels, sample);
    // A linear sweep: the phase advances by the frequency at this instant.
    double frequency = start + (end - start) * t / tone.duration;
    phase += frequency / pcm::kRate;
    // Keeps only the fraction, as WaveAt compares the phase with points inside one cycle.
    phase -= std::floor(phase);
  }
  return out;
}

}  // namespace

void CheckTone(const SynthTone& tone, LoadContext& ctx) {
  const auto longest = static_cast<float>(limits::kMaxClipSeconds);
  if (!(tone.duration > 0 && tone.duration <= longest)) {
    PointerStep step(ctx, "duration");
    ctx.Error(fmt::format("duration must be above 0 and at most {} seconds", longest));
  }
  // Half the sample rate is the highest frequency the samples can represent.
  CheckRange(ctx, "frequency", tone.frequency, 0, pcm::kRate / 2.f);
  CheckRange(ctx, "endFrequency", tone.endFrequency, 0, pcm::kRate / 2.f);
  CheckRange(ctx, "volume", tone.volume, 0, 1);
  CheckRange(ctx, "sustain", tone.sustain, 0, 1);
  CheckRange(ctx, "attack", tone.attack, 0, longest);
  CheckRange(ctx, "decay", tone.decay, 0, longest);
  CheckRange(ctx, "release", tone.release, 0, longest);
}

std::size_t FramesOf(const std::vector<SynthTone>& tones) {
  std::size_t frames = 0;
  // Rounds per tone, as RenderTone does. Rounding the total instead could disagree with what is
  // written: three tones of 0.4 frames give 0 here, not 1.
  for (auto& tone : tones) frames += FramesOf(tone);
  return frames;
}

pcm::Samples Render(const std::vector<SynthTone>& tones) {
  // The whole tune's room at once: growing tone by tone copied the tune once per tone.
  pcm::Samples out(FramesOf(tones) * pcm::kChannels);
  std::int16_t* next = out.data();
  for (auto& tone : tones) next = RenderTone(tone, next);
  return out;
}

pcm::Samples Mix(const std::vector<std::vector<SynthTone>>& voices) {
  std::size_t longest = 0;
  for (auto& voice : voices) longest = std::max(longest, FramesOf(voice));
  // Summed in 32 bits and clamped only at the end: 30000 plus 30000 would not fit in 16 bits, yet
  // a third voice at -30000 brings it back to 30000 undistorted. Shorter voices add nothing after
  // their end.
  std::vector<std::int32_t> sum(longest * pcm::kChannels, 0);
  for (auto& voice : voices) {
    pcm::Samples rendered = Render(voice);
    for (std::size_t i = 0; i < rendered.size(); ++i) sum[i] += rendered[i];
  }
  pcm::Samples out(sum.size());
  for (std::size_t i = 0; i < sum.size(); ++i)
    out[i] = static_cast<std::int16_t>(std::clamp<std::int32_t>(sum[i], INT16_MIN, INT16_MAX));
  return out;
}

}  // namespace ll
