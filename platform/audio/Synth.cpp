/*
 * Checks tone descriptions and renders them to stereo samples, whole or piece by piece. Both ways
 * go through SynthStream: Mix asks it for all frames in one call, while a caller that cannot wait
 * asks for a few at a time. The stream keeps a cursor per voice, holding the current tone, the
 * frame within it, the wave's phase and the noise state, so a piece resumes exactly where the one
 * before ended. Pieces must therefore be requested in order and written one after another.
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
  // Written as a test for being inside, so a NaN fails it and is reported too.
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
      // Rises to 1 at phase 0.25, falls through 0 at 0.5 to -1 at 0.75, then climbs back to 0.
      return static_cast<float>(phase < 0.25 ? 4 * phase : phase < 0.75 ? 2 - 4 * phase : 4 * phase - 4);
    case Wave::saw: return static_cast<float>(phase < 0.5 ? 2 * phase : 2 * phase - 2);
    case Wave::noise:
      // xorshift: the same clip renders the same on every run, which replays rely on
      noise ^= noise << 13;
      noise ^= noise >> 17;
      noise ^= noise << 5;
      // Dividing by 2^31 maps the 32-bit state onto 0..2, and the subtraction centres it on zero.
      return static_cast<float>(noise) / 2147483648.f - 1.f;
  }
  return 0;
}

float Envelope(const SynthTone& tone, double t) {
  double level = tone.sustain;
  // The strict comparison also keeps a zero attack from dividing by zero; decay and release are
  // guarded the same way.
  if (t < tone.attack) level = t / tone.attack;
  else if (t < tone.attack + tone.decay) level = 1 - (1 - tone.sustain) * (t - tone.attack) / tone.decay;
  double left = tone.duration - t;
  // The fade scales whatever level the earlier stages gave, so it may overlap them: with duration
  // 1 and release 0.2, t = 0.9 leaves half the level.
  if (left < tone.release) level *= left / tone.release;
  return static_cast<float>(level);
}

std::size_t FramesOf(const SynthTone& tone) {
  return static_cast<std::size_t>(std::lround(static_cast<double>(tone.duration) * pcm::kRate));
}

// Writes the tone's frames [from, to) from `out` on, carrying its wave's phase and noise from the
// frames before; returns the end of what it wrote. Pieces in order make the tone rendered whole.
std::int16_t* RenderTone(const SynthTone& tone, std::size_t from, std::size_t to, double& phase, std::uint32_t& noise,
                         std::int16_t* out) {
  const double start = tone.frequency;
  const double end = tone.endFrequency > 0 ? tone.endFrequency : tone.frequency;
  for (std::size_t i = from; i < to; ++i) {
    // Time counts from the tone's start, not the piece's, so the envelope and sweep do not depend
    // on where pieces are cut.
    double t = static_cast<double>(i) / pcm::kRate;
    float value = WaveAt(tone.wave, phase, noise) * Envelope(tone, t) * tone.volume;
    std::int16_t sample = pcm::FromUnit(value);
    out = std::fill_n(out, pcm::kChannels, sample);
    // A linear sweep: the phase advances by the frequency at this instant.
    double frequency = start + (end - start) * t / tone.duration;
    phase += frequency / pcm::kRate;
    // Only the fraction is kept, since WaveAt's branches expect a phase below 1.
    phase -= std::floor(phase);
  }
  return out;
}

constexpr std::uint32_t kNoiseSeed = 0x9E3779B9u;  // each tone's noise starts here

}  // namespace

void CheckTone(const SynthTone& tone, LoadContext& ctx) {
  const auto longest = static_cast<float>(limits::kMaxClipSeconds);
  // A negative duration must not get through: FramesOf would cast it to a huge unsigned count.
  if (!(tone.duration > 0 && tone.duration <= longest)) {
    PointerStep step(ctx, "duration");
    ctx.Error(fmt::format("duration must be above 0 and at most {} seconds", longest));
  }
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
  for (auto& tone : tones) frames += FramesOf(tone);
  return frames;
}

pcm::Samples Render(const std::vector<SynthTone>& tones) { return Mix({tones}); }

pcm::Samples Mix(const std::vector<std::vector<SynthTone>>& voices) {
  SynthStream stream(voices);
  pcm::Samples out(stream.Frames() * pcm::kChannels);
  stream.Next(out.data(), stream.Frames());
  return out;
}

SynthStream::SynthStream(const std::vector<std::vector<SynthTone>>& voices) {
  for (auto& tones : voices) {
    // Only the address of each tune is kept, together with a cursor at its first frame.
    voices_.push_back({&tones, 0, 0, 0, kNoiseSeed});
    frames_ = std::max(frames_, FramesOf(tones));
  }
}

std::size_t SynthStream::Next(std::int16_t* out, std::size_t frames) {
  // Cut to what is left, so a call after the end writes nothing and returns 0.
  frames = std::min(frames, frames_ - done_);
  const std::size_t samples = frames * pcm::kChannels;
  if (voices_.size() == 1) {
    // A single voice is its own render, with nothing to add up.
    std::fill(RenderVoice(voices_[0], frames, out), out + samples, std::int16_t{0});
  } else {
    // Added up in 32 bits and clamped once at the end, so the voices' order does not matter: 30000
    // + 10000 - 20000 gives 20000, where clamping after each step would give 12767.
    sum_.assign(samples, 0);
    piece_.resize(samples);
    for (auto& voice : voices_) {
      // A voice that has ended writes fewer samples; the rest of the piece still holds another
      // voice's output and must not be added.
      std::size_t rendered = RenderVoice(voice, frames, piece_.data()) - piece_.data();
      for (std::size_t i = 0; i < rendered; ++i) sum_[i] += piece_[i];
    }
    for (std::size_t i = 0; i < samples; ++i)
      out[i] = static_cast<std::int16_t>(std::clamp<std::int32_t>(sum_[i], INT16_MIN, INT16_MAX));
  }
  done_ += frames;
  return frames;
}

std::int16_t* SynthStream::RenderVoice(Voice& voice, std::size_t frames, std::int16_t* out) {
  const auto& tones = *voice.tones;
  // One request may span several tones: 1000 frames with 300 left in the current tone take those
  // 300, then 700 from the next.
  while (frames > 0 && voice.tone < tones.size()) {
    const SynthTone& tone = tones[voice.tone];
    const std::size_t length = FramesOf(tone);
    const std::size_t to = std::min(length, voice.frame + frames);
    out = RenderTone(tone, voice.frame, to, voice.phase, voice.noise, out);
    frames -= to - voice.frame;
    voice.frame = to;
    // The next tone starts with fresh phase and noise, so it sounds the same whatever came before
    // it. A tone that rounds to zero frames is passed over here as well.
    if (voice.frame == length) voice = {voice.tones, voice.tone + 1, 0, 0, kNoiseSeed};
  }
  return out;
}

}  // namespace ll
