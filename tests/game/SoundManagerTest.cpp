// The sound service: one source per entry, lookups by name and kind with a shared cache.
#include <gtest/gtest.h>

#include "Scripts/Managers/SoundManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SilentAudio.h"
#include "platform/content/ObjectTree.h"
#include "platform/core/World.h"
#include "tests/support/TempContent.h"

namespace {

// Half a second long, which matters to the looping test: its clock has to run well past the end of
// this clip.
const char* kTone = R"({"kind": "AudioClip", "synth": {"duration": 0.5}})";

// The content gives every test the same awkward shapes: two effects share the name Merge and
// differ in volume, and the gem entries of grades 0 and 1 have names but no clip, while grade 2
// has both.
class Sounds : public ::testing::Test {
 protected:
  void SetUp() override {
    db = test::LoadFiles(dir,
                         {{"a/tone.json", kTone},
                          {"a/music.json", R"({"kind": "AudioGroup", "volume": 0.5})"},
                          {"a/effects.json", R"({"kind": "AudioGroup"})"},
                          {"sfx.json", R"({"kind": "SFXData", "bgmOutput": "a/music", "sfxOutput": "a/effects", "audioMixer": "Mixer",
                             "bGM": [{"name": "IngameBGM", "clip": "a/tone", "loop": true}],
                             "sFX": [{"name": "Merge", "clip": "a/tone"}, {"name": "Merge", "clip": "a/tone", "volume": 0.2},
                                     {"name": "Hurt", "clip": "a/tone"}],
                             "gemSFX": [{"shootSFX": {"name": "s0"}, "explosionSFX": {"name": "e0"}},
                                        {"shootSFX": {"name": "s1"}, "explosionSFX": {"name": "e1"}},
                                        {"shootSFX": {"name": "s2", "clip": "a/tone"}, "explosionSFX": {"name": "e2", "clip": "a/tone"}}]})"},
                          {"t/Sound.json", R"({"kind": "Template", "name": "Sound", "components": [{"type": "SoundManager", "SFXData": "sfx"}]})"}},
                         errors);
    // A fatal failure here ends SetUp and keeps the test body from running, so no test
    // dereferences a null service. The first report is fetched only when the check fails, so an
    // empty list is no problem.
    ASSERT_FALSE(errors.HasErrors()) << errors.All().front().ToString();
    world.SetContent(db.get());
    // The instance is static and outlives each fixture's world. Without the reset, a service
    // registered by an earlier test could make this one count as the second, and a second service
    // removes itself.
    SoundManager::Instance.Reset();
    service = world.Instantiate(*db->Get<ll::ObjectTree>("t/Sound")).GetComponent<SoundManager>();
  }
  // Labels come in the order the sounds were played, repeats included, so tests can compare whole
  // sequences and also prove that a call played nothing.
  std::vector<std::string> Played() {
    std::vector<std::string> labels;
    for (auto& p : world.Get<ll::Audio>().Silent()->Played()) labels.push_back(p.label);
    return labels;
  }
  // Members are destroyed from last to first: the world goes before the content database it was
  // given a pointer to. Keep that order when adding members.
  test::TempDir dir;
  ll::ContentErrors errors;
  std::unique_ptr<ll::ContentDb> db;
  ll::World world;
  SoundManager* service = nullptr;
};

TEST_F(Sounds, EveryEntryGetsASourceInItsGroupAndNoneStarts) {
  auto* sfx = &world.LiveCopy(*db->Get<SFXData>("sfx"));  // where the sources live
  EXPECT_EQ(sfx->audioMixer, "Mixer");  // the groups' mixer is named, and the groups work as ever
  // The manager itself, 1 music source, 3 effects and 6 gem sounds (3 grades with a shoot and an
  // explosion each) make 11. Entries without a clip are counted too.
  EXPECT_EQ(service->Object().Components().size(), 1u + 1 + 3 + 6);
  EXPECT_EQ(sfx->bGM[0].source->group, db->Get<ll::AudioGroup>("a/music"));
  EXPECT_EQ(sfx->sFX[1].output, db->Get<ll::AudioGroup>("a/effects"));
  EXPECT_FLOAT_EQ(sfx->sFX[1].source->volume, 0.2f);
  EXPECT_TRUE(sfx->bGM[0].source->loop);
  EXPECT_TRUE(Played().empty());
}

TEST_F(Sounds, LookupsByNameAndKindShareOneCache) {
  auto* sfx = &world.LiveCopy(*db->Get<SFXData>("sfx"));  // where the sources live
  service->PlaySFX(SoundType::Merge);
  service->PlaySFX(SoundType::Merge);  // restarts the same voice
  EXPECT_EQ(Played(), (std::vector<std::string>{"Merge", "Merge"}));
  EXPECT_TRUE(sfx->sFX[0].source->IsPlaying());
  EXPECT_FALSE(sfx->sFX[1].source->IsPlaying());  // the first of two equal names, always

  service->PlaySFX(SoundType::Thunder);  // no such entry: nothing, and nothing cached
  EXPECT_EQ(service->soundDict.count("Thunder"), 0u);

  service->PlayBGM("IngameBGM");
  service->PlaySFX(SoundType::IngameBGM);  // found once among the music: the cache serves effects too
  EXPECT_EQ(Played(), (std::vector<std::string>{"Merge", "Merge", "IngameBGM", "IngameBGM"}));
  // 120 steps of 1/60 s are 2 seconds, four lengths of the half-second clip, so a source that did
  // not loop would have ended.
  for (int i = 0; i < 120; ++i) world.Step(1.0 / 60);
  EXPECT_TRUE(sfx->bGM[0].source->IsPlaying());  // loops until stopped
  service->StopBGM("IngameBGM");
  EXPECT_FALSE(sfx->bGM[0].source->IsPlaying());
}

// The grade is a zero-based index into gemSFX, so 2 picks the third entry. Grade 3 is past the
// end, -1 is below it and 7 is no sound type; those three calls must play nothing, which leaves
// two labels.
TEST_F(Sounds, GemSoundsByGrade) {
  service->PlayGemSFXByGrade(2, GemSoundType::Explosion);
  service->PlayGemSFXByGrade(3, GemSoundType::Explosion);
  service->PlayGemSFXByGrade(-1, GemSoundType::Shoot);
  service->PlayGemSFXByGrade(2, static_cast<GemSoundType>(7));
  service->PlayGemSFXByGrade(2, GemSoundType::Shoot);
  EXPECT_EQ(Played(), (std::vector<std::string>{"e2", "s2"}));
}

TEST_F(Sounds, ASecondServiceRemovesItselfAndAddsNoSource) {
  auto& second = world.Instantiate(*db->Get<ll::ObjectTree>("t/Sound"));
  EXPECT_TRUE(second.IsDestroyed());
  // One component is the manager alone, against 11 on the first object: it gave up before adding
  // any source. The world is not stepped between the creation and these reads.
  EXPECT_EQ(second.Components().size(), 1u);
  EXPECT_EQ(SoundManager::Instance.TryGet(), service);
}

}  // namespace
