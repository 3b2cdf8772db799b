// Audio sources on the silent back end: what plays, for how long, how loud, and what the trace sees.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudio.h"
#include "platform/core/World.h"

namespace {

// Runs audio sources through a world stepped in fixed 0.1 s frames and compares three views of
// them: the source's own state, the silent back end's list of played sounds, and the JSON lines of
// the trace. A test adds a source with the fixture's clip, plays it, steps the world and then
// reads those views. Trace events reach the fixture's stream only after a test has attached it,
// while played sounds are recorded either way.
constexpr double kDt = 0.1;

ll::pcm::Samples SilenceOfSeconds(double seconds) {
  // The cast cuts the frame count to a whole number before the channels multiply it, so a fraction
  // of a frame can't leave a half-filled one at the end.
  return ll::pcm::Samples(static_cast<std::size_t>(seconds * ll::pcm::kRate) * ll::pcm::kChannels);
}

class AudioSourceTest : public ::testing::Test {
 protected:
  ll::World world;
  ll::AudioClip clip{"sounds/hit", SilenceOfSeconds(0.25)};
  std::ostringstream trace;

  ll::AudioSource& AddSource(const std::string& label) {
    auto& source = world.CreateObject(label).AddComponent<ll::AudioSource>();
    source.clip = &clip;
    source.label = label;
    return source;
  }
  // Works only while the silent back end is in use, since Silent() is null once a device has been
  // chosen.
  const std::vector<ll::PlayedSound>& Played() { return world.Get<ll::Audio>().Silent()->Played(); }
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(kDt);
  }
  // Parses the whole trace again on each call. A line that isn't JSON throws and fails the test;
  // one without a type is skipped.
  std::vector<nlohmann::json> SoundEvents() const {
    std::vector<nlohmann::json> events;
    std::istringstream lines(trace.str());
    for (std::string line; std::getline(lines, line);)
      if (auto event = nlohmann::json::parse(line); event["type"] == "sound") events.push_back(event);
    return events;
  }
};

TEST_F(AudioSourceTest, PlayRestartsFromTheStartAndIsRecordedEachTime) {
  auto& source = AddSource("Hit");
  Steps(1);
  source.Play();
  Steps(1);
  source.Play();  // 0.1 s in: the clip starts over
  Steps(2);       // 0.3 s after the first play, 0.2 s after the second
  // The first play alone would have ended at 0.25 s, so still playing at 0.3 s shows that the
  // second one reset the time.
  EXPECT_TRUE(source.IsPlaying());
  ASSERT_EQ(Played().size(), 2u);
  EXPECT_EQ(Played()[0].label, "Hit");
  EXPECT_EQ(Played()[0].clip, "sounds/hit");
  EXPECT_EQ(Played()[0].frame, 1);
  EXPECT_EQ(Played()[1].frame, 2);
}

TEST_F(AudioSourceTest, StopEndsEvenALoopAndBothActionsAreTraced) {
  // Attached before Play, or the play event would be missing from the stream.
  world.GetTrace().SetOutput(&trace);
  auto& source = AddSource("Music");
  source.loop = true;
  Steps(1);
  source.Play();
  Steps(1);
  source.Stop();
  // No step lies between, so Stop must take effect at once.
  EXPECT_FALSE(source.IsPlaying());
  auto events = SoundEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["name"], "Music");
  EXPECT_EQ(events[0]["action"], "play");
  EXPECT_EQ(events[0]["frame"], 1);
  EXPECT_EQ(events[1]["name"], "Music");
  EXPECT_EQ(events[1]["action"], "stop");
  EXPECT_EQ(events[1]["frame"], 2);
}

TEST_F(AudioSourceTest, NothingIsTracedWhileTheTraceIsOff) {
  AddSource("Hit").Play();
  EXPECT_TRUE(trace.str().empty());
  EXPECT_EQ(Played().size(), 1u);
}

TEST_F(AudioSourceTest, IsPlayingEndsAfterTheLengthOverThePitchInUnscaledTime) {
  struct Case {
    float pitch;
    float timeScale;
    int framesStillPlaying;  // of kDt each, for the 0.25 s clip
    int framesOver;
  };
  // At pitch 0.5 the clip lasts 0.5 s, exactly five frames, so that row looks at frames 4 and 6
  // and leaves out the one where rounding would decide. Pitch 2 gives 0.125 s, between frames 1
  // and 2. Time scale 0 must end on the same frames as 1.
  const Case cases[] = {{1, 1, 2, 3}, {2, 1, 1, 2}, {0.5f, 1, 4, 6}, {1, 0, 2, 3}};
  for (auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << ", time scale " << c.timeScale);
    ll::World caseWorld;
    caseWorld.SetTimeScale(c.timeScale);
    auto& source = caseWorld.CreateObject("s").AddComponent<ll::AudioSource>();
    source.clip = &clip;
    source.pitch = c.pitch;
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    int frame = 0;
    for (; frame < c.framesStillPlaying; ++frame) caseWorld.Step(kDt);
    EXPECT_TRUE(source.IsPlaying());
    // Goes on from the same counter, so framesOver counts from the play, not from the last check.
    for (; frame < c.framesOver; ++frame) caseWorld.Step(kDt);
    EXPECT_FALSE(source.IsPlaying());
  }
}

TEST_F(AudioSourceTest, ALoopNeverEnds) {
  auto& source = AddSource("Music");
  source.loop = true;
  source.Play();
  // 10 s, forty times the clip's length.
  Steps(100);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, GroupVolumeScalesItsSourcesIncludingOnesAlreadyPlaying) {
  ll::AudioGroup effects{0.5f};
  auto& audio = world.Get<ll::Audio>();
  auto& grouped = AddSource("Hit");
  grouped.group = &effects;
  grouped.volume = 0.8f;
  grouped.loop = true;
  auto& ungrouped = AddSource("Other");
  ungrouped.volume = 0.8f;
  EXPECT_FLOAT_EQ(grouped.EffectiveVolume(), 0.4f);
  EXPECT_FLOAT_EQ(ungrouped.EffectiveVolume(), 0.8f);

  grouped.Play();
  EXPECT_FLOAT_EQ(Played()[0].volume, 0.4f);
  audio.SetGroupVolume(effects, 0.25f);
  EXPECT_FLOAT_EQ(grouped.EffectiveVolume(), 0.2f);
  EXPECT_FLOAT_EQ(ungrouped.EffectiveVolume(), 0.8f);
  Steps(1);
  EXPECT_FLOAT_EQ(Played()[0].volume, 0.2f);  // the playing voice follows within the frame

  // Above the range, so the group is held at 1.
  audio.SetGroupVolume(effects, 3);
  EXPECT_FLOAT_EQ(audio.GroupVolume(&effects), 1);
  EXPECT_FLOAT_EQ(effects.volume, 0.5f);  // the authored value stays as loaded
}

TEST_F(AudioSourceTest, PlayWithoutAClipIsAnErrorLineNotASound) {
  std::vector<std::string> lines;
  world.GetLog().AddSink([&](ll::LogLevel level, std::string_view message) {
    if (level == ll::LogLevel::Error) lines.emplace_back(message);
  });
  auto& source = AddSource("Silent");
  // AddSource has already set a clip, so it is taken away again here.
  source.clip = nullptr;
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(Played().empty());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\"Silent\""), std::string::npos);
}

}  // namespace
