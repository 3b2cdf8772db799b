// Synth tones rendered at load: their length, pitch, envelope and sweep, and pitched copies of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/Synth.h"

namespace {

using ll::pcm::kChannels;
using ll::pcm::kRate;

ll::SynthTone Tone(ll::Wave wave, float frequency, float duration) {
  ll::SynthTone tone;
  tone.wave = wave;
  tone.frequency = frequency;
  tone.duration = duration;
  return tone;
}

std::int16_t Left(const ll::pcm::Samples& samples, std::size_t frame) { return samples[frame * kChannels]; }

// Upward zero crossings of the left channel between two frames: one per period of a tone.
int RisingCrossings(const ll::pcm::Samples& samples, std::size_t from, std::size_t to) {
  int count = 0;
  for (std::size_t f = from + 1; f < to; ++f) count += Left(samples, f - 1) < 0 && Left(samples, f) >= 0;
  return count;
}

TEST(Synth, LengthInFramesIsDurationTimesRateAndTonesFollowEachOther) {
  for (float duration : {0.2f, 0.5f, 1 / 3.f}) {
    auto samples = ll::Render({Tone(ll::Wave::square, 440, duration)});
    EXPECT_EQ(samples.size(), static_cast<std::size_t>(std::lround(duration * kRate)) * kChannels) << duration;
  }
  auto tune = ll::Render({Tone(ll::Wave::sine, 440, 0.25f), Tone(ll::Wave::saw, 660, 0.5f)});
  EXPECT_EQ(tune.size(), static_cast<std::size_t>(0.75 * kRate) * kChannels);
}

TEST(Synth, EveryWaveRepeatsAtItsFrequencyInBothChannels) {
  for (auto wave : {ll::Wave::sine, ll::Wave::square, ll::Wave::triangle, ll::Wave::saw}) {
    auto samples = ll::Render({Tone(wave, 1000, 0.5f)});
    EXPECT_NEAR(RisingCrossings(samples, 0, samples.size() / kChannels), 500, 1) << static_cast<int>(wave);
    for (std::size_t f = 0; f < samples.size() / kChannels; f += 997)
      ASSERT_EQ(samples[f * kChannels], samples[f * kChannels + 1]);
  }
}

TEST(Synth, EnvelopeRisesFromSilenceHoldsTheSustainAndFadesOut) {
  // A square wave shows the envelope directly: every sample is ± the current level.
  auto tone = Tone(ll::Wave::square, 100, 1);
  tone.volume = 0.8f;
  tone.attack = 0.1f;
  tone.decay = 0.1f;
  tone.sustain = 0.5f;
  tone.release = 0.2f;
  auto samples = ll::Render({tone});
  auto level = [&](double seconds) { return std::abs(Left(samples, static_cast<std::size_t>(seconds * kRate))) / 32767.0; };
  EXPECT_EQ(level(0), 0);
  EXPECT_NEAR(level(0.05), 0.4, 0.01);   // half way up the attack
  EXPECT_NEAR(level(0.1), 0.8, 0.01);    // the peak is the volume
  EXPECT_NEAR(level(0.15), 0.6, 0.01);   // half way down the decay
  EXPECT_NEAR(level(0.5), 0.4, 0.01);    // sustain × volume
  EXPECT_NEAR(level(0.9), 0.2, 0.01);    // half way through the release
  EXPECT_LT(level(0.9999), 0.01);

  auto flat = ll::Render({Tone(ll::Wave::square, 100, 1)});
  EXPECT_EQ(Left(flat, 0), 32767);  // without an attack the first sample is already full
}

TEST(Synth, AnUpwardSweepCrossesZeroFasterAsItGoes) {
  auto tone = Tone(ll::Wave::sine, 200, 1);
  tone.endFrequency = 800;
  auto samples = ll::Render({tone});
  std::size_t half = samples.size() / kChannels / 2;
  // The mean frequency of each half: 350 Hz, then 650 Hz.
  EXPECT_NEAR(RisingCrossings(samples, 0, half), 175, 2);
  EXPECT_NEAR(RisingCrossings(samples, half, 2 * half), 325, 2);
}

TEST(Synth, NoiseIsTheSameOnEveryRenderAndNotSilent) {
  auto tone = Tone(ll::Wave::noise, 0, 0.1f);
  auto first = ll::Render({tone});
  EXPECT_EQ(first, ll::Render({tone}));
  int loud = 0;
  for (std::size_t f = 0; f < first.size() / kChannels; ++f) loud += std::abs(Left(first, f)) > 16000;
  EXPECT_GT(loud, static_cast<int>(first.size() / kChannels / 4));
}

TEST(Synth, VoicesSoundTogetherAsLongAsTheLongestAndAddUpWithoutWrapping) {
  auto low = Tone(ll::Wave::square, 220, 0.5f), high = Tone(ll::Wave::square, 440, 0.25f);
  low.volume = high.volume = 0.4f;
  auto lowAlone = ll::Render({low}), highAlone = ll::Render({high});
  auto mixed = ll::Mix({{low}, {high}});
  ASSERT_EQ(mixed.size(), lowAlone.size());
  for (std::size_t i : {std::size_t{10}, mixed.size() / 4 + 7, mixed.size() / 3})
    EXPECT_EQ(mixed[i], lowAlone[i] + (i < highAlone.size() ? highAlone[i] : 0)) << i;
  // Two full-scale voices in step clip at the sample's limits instead of wrapping round.
  auto loud = Tone(ll::Wave::square, 220, 0.1f);
  auto clipped = ll::Mix({{loud}, {loud}});
  auto alone = ll::Render({loud});
  for (std::size_t i = 0; i < alone.size(); ++i)
    ASSERT_EQ(clipped[i], alone[i] > 0 ? INT16_MAX : alone[i] < 0 ? INT16_MIN : 0) << i;
}

TEST(Synth, ATuneRenderedPieceByPieceIsTheTuneRenderedWhole) {
  // Voices of different lengths, a sweep and noise, whose state runs on across the pieces.
  auto sweep = Tone(ll::Wave::sine, 300, 0.3f);
  sweep.endFrequency = 900;
  sweep.attack = 0.05f;
  sweep.release = 0.1f;
  const std::vector<std::vector<ll::SynthTone>> voices = {
      {sweep, Tone(ll::Wave::noise, 0, 0.2f), Tone(ll::Wave::triangle, 523, 0.25f)},
      {Tone(ll::Wave::saw, 110, 0.45f), Tone(ll::Wave::square, 220, 0.1f)},
      {Tone(ll::Wave::noise, 0, 0.05f)},
  };
  const auto whole = ll::Mix(voices);
  for (std::size_t piece : {std::size_t{1}, std::size_t{997}, std::size_t{kRate / 10}, std::size_t{kRate}}) {
    ll::SynthStream stream(voices);
    ASSERT_EQ(stream.Frames() * kChannels, whole.size());
    ll::pcm::Samples pieces(whole.size(), 1234);
    while (stream.Done() < stream.Frames()) {
      std::size_t before = stream.Done();
      ASSERT_EQ(stream.Next(pieces.data() + before * kChannels, piece), std::min(piece, stream.Frames() - before));
    }
    EXPECT_EQ(stream.Next(pieces.data(), piece), 0u) << "nothing after the end";
    EXPECT_TRUE(pieces == whole) << "in pieces of " << piece << " frames";
  }
}

TEST(Resample, APitchChangesLengthAndFrequencyTogether) {
  auto samples = ll::Render({Tone(ll::Wave::sine, 440, 1)});
  for (float pitch : {2.f, 0.5f, 1.5f}) {
    auto pitched = ll::pcm::Resample(samples, pitch);
    std::size_t frames = pitched.size() / kChannels;
    EXPECT_NEAR(static_cast<double>(frames), kRate / pitch, 1) << pitch;
    // The same 440 periods, now in 1 / pitch seconds.
    EXPECT_NEAR(RisingCrossings(pitched, 0, frames), 440, 1) << pitch;
  }
}

}  // namespace
