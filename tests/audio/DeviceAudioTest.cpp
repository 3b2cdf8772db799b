// The device back end on SDL's dummy driver: it opens, plays, and falls back instead of failing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Synth.h"
#include "platform/core/World.h"

namespace {

// Sets SDL_AUDIODRIVER for one test and puts the old value back.
class AudioDriverVariable {
 public:
  explicit AudioDriverVariable(const char* driver) {
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
    setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~AudioDriverVariable() {
    if (old_) setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
  }

 private:
  std::optional<std::string> old_;
};

class DeviceAudioTest : public ::testing::Test {
 protected:
  ll::World world;
  std::vector<std::string> lines;
  ll::AudioClip clip;

  void SetUp() override {
    world.GetLog().AddSink([this](ll::LogLevel, std::string_view message) { lines.emplace_back(message); });
    ll::SynthTone tone;
    tone.duration = 0.2f;
    clip.id = "sounds/beep";
    clip.SetVoices({{tone}});
  }
  ll::AudioSource& AddSource(float pitch, bool loop) {
    auto& source = world.CreateObject("speaker").AddComponent<ll::AudioSource>();
    source.clip = &clip;
    source.pitch = pitch;
    source.loop = loop;
    return source;
  }
};

TEST_F(DeviceAudioTest, OpensOnTheDummyDriverAndPlays) {
  AudioDriverVariable driver("dummy");
  auto& audio = world.Get<ll::Audio>();
  audio.UseDevice();
  EXPECT_EQ(audio.Silent(), nullptr);
  EXPECT_TRUE(lines.empty());

  auto& plain = AddSource(1, false);
  auto& pitched = AddSource(1.5f, true);
  plain.Play();
  pitched.Play();
  EXPECT_NE(plain.Voice(), ll::kNoVoice);
  EXPECT_NE(pitched.Voice(), ll::kNoVoice);
  EXPECT_NE(plain.Voice(), pitched.Voice());
  for (int i = 0; i < 5; ++i) world.Step(1 / 60.);
  pitched.Play();  // a restart reuses the prepared pitched copy
  pitched.Stop();
  EXPECT_FALSE(pitched.IsPlaying());
  EXPECT_TRUE(plain.IsPlaying());
}

TEST_F(DeviceAudioTest, ADeviceThatCannotOpenFallsBackToTheDummyDriverWithOneLine) {
  AudioDriverVariable driver("no-such-driver");
  world.Get<ll::Audio>().UseDevice();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("dummy driver"), std::string::npos) << lines[0];
  auto& source = AddSource(1, false);
  source.Play();
  EXPECT_NE(source.Voice(), ll::kNoVoice);  // the mixer is open, on the dummy driver
}

}  // namespace
