// Audio assets as authored: clip files and synth descriptions, groups, sources in templates, and
// each authoring mistake reported where it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ObjectTree.h"
#include "platform/core/World.h"
#include "tests/support/TempContent.h"

namespace {

// A PCM WAV file written by hand, so the test does not trust the code it checks to make one.
std::string Wav(int rate, int channels, const std::vector<std::int16_t>& samples) {
  // The chunks go out in file order: RIFF header, a 16-byte format chunk, then the samples.
  // `samples` is interleaved, so for stereo it holds left, right, left, right.
  std::string out;
  // Writes the low `bytes` bytes of `value`, lowest first as WAV requires: 44100 is 0xAC44 and
  // goes out as 44 AC, then two zero bytes when `bytes` is 4.
  auto put = [&](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
  };
  // Two bytes a sample, with both channels already counted: 441 stereo frames are 882 samples and
  // 1764 bytes.
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  out += "RIFF";
  // The RIFF size counts what follows it: 4 for "WAVE", 8 + 16 for the format chunk and 8 for the
  // data chunk's header make 36, plus the samples.
  put(36 + dataBytes, 4);
  out += "WAVEfmt ";
  put(16, 4);
  put(1, 2);  // PCM
  put(static_cast<std::uint32_t>(channels), 2);
  put(static_cast<std::uint32_t>(rate), 4);
  // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4. Both must agree
  // with the rate, channels and 16-bit depth written around them.
  put(static_cast<std::uint32_t>(rate * channels * 2), 4);
  put(static_cast<std::uint32_t>(channels * 2), 2);
  put(16, 2);
  out += "data";
  put(dataBytes, 4);
  // Negative samples go out in two's complement: -1000 is 0xFC18, written as 18 FC.
  for (auto s : samples) put(static_cast<std::uint16_t>(s), 2);
  return out;
}

TEST(AudioContent, AWavInTheClipFormatLoadsSampleForSample) {
  // The two channels differ so that swapped or mixed channels show up. The ramp ends at 440 * 50 =
  // 22000, within the 16-bit range.
  std::vector<std::int16_t> samples;
  for (int frame = 0; frame < 441; ++frame) {
    samples.push_back(static_cast<std::int16_t>(frame * 50));  // left: a ramp
    samples.push_back(static_cast<std::int16_t>(-1000));       // right: constant
  }
  test::TempDir dir;
  ll::ContentErrors errors;
  auto db = test::LoadFiles(dir,
                 {{"sounds/hit.json", R"({"kind": "AudioClip", "file": "sounds/hit.wav"})"},
                  {"sounds/hit.wav", Wav(44100, 2, samples)}},
                 errors);
  ASSERT_FALSE(errors.HasErrors()) << test::Listed(errors);
  auto* clip = db->Get<ll::AudioClip>("sounds/hit");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->id, "sounds/hit");
  // Exact equality, with no tolerance: a file already at the clip's rate and channel count must
  // not be resampled or scaled.
  EXPECT_EQ(clip->Samples(), samples);
  // 441 frames at 44100 Hz.
  EXPECT_NEAR(clip->Length(), 0.01, 1e-9);
}

TEST(AudioContent, AMonoWavAtAnotherRateBecomesStereoAtTheClipRate) {
  std::vector<std::int16_t> samples(11025, 12000);  // half a second at 22050 Hz
  test::TempDir dir;
  ll::ContentErrors errors;
  auto db = test::LoadFiles(dir,
                 {{"sounds/low.json", R"({"kind": "AudioClip", "file": "sounds/low.wav"})"},
                  {"sounds/low.wav", Wav(22050, 1, samples)}},
                 errors);
  ASSERT_FALSE(errors.HasErrors()) << test::Listed(errors);
  auto* clip = db->Get<ll::AudioClip>("sounds/low");
  ASSERT_NE(clip, nullptr);
  // The length in seconds must survive the change of rate, even though the number of frames
  // doubles. The margin allows for a few frames gained or lost in conversion.
  EXPECT_NEAR(clip->Length(), 0.5, 0.005);
  // The input is constant, so any frame would do in theory; the middle one keeps clear of whatever
  // the conversion does at the ends. Index middle * 2 is its left sample and the one after it the
  // right, which must be identical for a mono source.
  std::size_t middle = clip->Frames() / 2;
  EXPECT_NEAR(clip->Samples()[middle * 2], 12000, 50);
  EXPECT_EQ(clip->Samples()[middle * 2], clip->Samples()[middle * 2 + 1]);
}

TEST(AudioContent, ASynthTuneKnowsItsLengthAtLoadAndIsRenderedWhenFirstWanted) {
  test::TempDir dir;
  ll::ContentErrors errors;
  auto db = test::LoadFiles(dir,
                 {{"sounds/tune.json", R"({"kind": "AudioClip", "synth": [
                     {"wave": "triangle", "frequency": 523.25, "duration": 0.25, "attack": 0.01, "release": 0.05},
                     {"volume": 0, "duration": 0.125},
                     {"wave": "square", "frequency": 659.25, "endFrequency": 440, "duration": 0.5, "volume": 0.3}]})"}},
                 errors);
  ASSERT_FALSE(errors.HasErrors()) << test::Listed(errors);
  auto* clip = db->Get<ll::AudioClip>("sounds/tune");
  ASSERT_NE(clip, nullptr);
  // The tones play one after another: 0.25 + 0.125 + 0.5 = 0.875. Asked before Samples() is first
  // called, so the length cannot depend on rendering.
  EXPECT_NEAR(clip->Length(), 0.875, 1e-4);
  const auto& samples = clip->Samples();
  ASSERT_EQ(samples.size(), clip->Frames() * ll::pcm::kChannels);
  // Seconds to an index into the interleaved samples. The cast to a whole frame comes before the
  // multiplication, so the result is the first channel of a frame and never falls between
  // channels: 0.05 s is frame 2205, index 4410.
  auto at = [&](double seconds) { return static_cast<std::size_t>(seconds * ll::pcm::kRate) * ll::pcm::kChannels; };
  EXPECT_TRUE(std::any_of(samples.begin() + at(0.05), samples.begin() + at(0.2), [](std::int16_t v) { return v != 0; }));
  // The silent tone runs from 0.25 to 0.375. The window stops short of both ends, so rounding at a
  // tone's border cannot bring in a neighbour's samples.
  EXPECT_TRUE(std::all_of(samples.begin() + at(0.26), samples.begin() + at(0.37), [](std::int16_t v) { return v == 0; }));
  // Compares addresses, not contents: a second call must hand back the same buffer, so references
  // taken earlier stay good.
  EXPECT_EQ(&clip->Samples(), &samples);  // rendered once
}

TEST(AudioContent, VoicesSoundTogetherAsLongAsTheLongest) {
  test::TempDir dir;
  ll::ContentErrors errors;
  auto db = test::LoadFiles(dir,
                 {{"sounds/song.json", R"({"kind": "AudioClip", "voices": [
                     [{"wave": "triangle", "frequency": 523.25, "duration": 0.25}, {"volume": 0, "duration": 0.5}],
                     {"wave": "square", "frequency": 110, "duration": 1.5, "volume": 0.3},
                     [{"wave": "noise", "duration": 0.05}]]})"}},
                 errors);
  ASSERT_FALSE(errors.HasErrors()) << test::Listed(errors);
  auto* clip = db->Get<ll::AudioClip>("sounds/song");
  ASSERT_NE(clip, nullptr);
  // The voices last 0.25 + 0.5 = 0.75, 1.5 and 0.05 seconds. The clip takes the longest, not the
  // sum of 2.3. A voice may be a list of tones or, like the second, a single one.
  EXPECT_NEAR(clip->Length(), 1.5, 1e-4);
  EXPECT_EQ(clip->Samples().size(), clip->Frames() * ll::pcm::kChannels);
}

TEST(AudioContent, ATemplatedSourceNamesItsClipAndGroup) {
  test::TempDir dir;
  ll::ContentErrors errors;
  auto db = test::LoadFiles(dir,
                 {{"sounds/hit.json", R"({"kind": "AudioClip", "synth": {"duration": 0.1}})"},
                  {"audio/Effects.json", R"({"kind": "AudioGroup", "volume": 0.5})"},
                  {"templates/Speaker.json", R"({"kind": "Template", "name": "Speaker", "components": [
                     {"type": "AudioSource", "clip": "sounds/hit", "group": "audio/Effects", "volume": 0.6,
                      "pitch": 1.5, "loop": true, "label": "Hit"}]})"}},
                 errors);
  ASSERT_FALSE(errors.HasErrors()) << test::Listed(errors);
  // Declared after `db` so that it is destroyed first: the source in it points at a clip and a
  // group that `db` owns.
  ll::World world;
  world.SetContent(db.get());
  auto& speaker = world.Instantiate(*db->Get<ll::ObjectTree>("templates/Speaker"));
  auto* source = speaker.GetComponent<ll::AudioSource>();
  ASSERT_NE(source, nullptr);
  // The same pointer, not just an equal clip: every source that names a clip shares the one in the
  // database.
  EXPECT_EQ(source->clip, db->Get<ll::AudioClip>("sounds/hit"));
  EXPECT_EQ(source->group, db->Get<ll::AudioGroup>("audio/Effects"));
  // The source's 0.6 times its group's 0.5.
  EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.3f);
  EXPECT_FLOAT_EQ(source->pitch, 1.5f);
  EXPECT_TRUE(source->loop);
  EXPECT_EQ(source->label, "Hit");
}

// One authoring mistake and where it must be reported. `pointer` is a JSON pointer, with list
// items counted from 0; empty means the document as a whole, used when no single key is at fault.
struct BadCase {
  const char* what;
  std::map<std::string, std::string> files;
  std::string pointer;  // in a.json
  std::string message;  // a part of the message
};

// `tone` is pasted in as raw JSON, so a case can pass an object, a list or even a string where a
// tone belongs.
std::string Synth(const std::string& tone) { return R"({"kind": "AudioClip", "synth": )" + tone + "}"; }

TEST(AudioContent, EachBadClipOrGroupIsReportedWhereItIs) {
  // The pointer goes as deep as the mistake does. "/voices/1/0/duration" is the first tone of the
  // second voice, while 600 + 1 seconds is reported at "/voices/0", since neither tone is too long
  // alone. A misspelt key is reported under its misspelt name.
  const BadCase cases[] = {
      {"missing file", {{"a.json", R"({"kind": "AudioClip", "file": "sounds/none.wav"})"}}, "/file", "does not exist"},
      {"file outside the content", {{"a.json", R"({"kind": "AudioClip", "file": "../x.wav"})"}}, "/file", "not inside"},
      {"undecodable wav",
       {{"a.json", R"({"kind": "AudioClip", "file": "bad.wav"})"}, {"bad.wav", "RIFF but not really"}},
       "/file", "not a readable WAV"},
      {"unsupported format", {{"a.json", R"({"kind": "AudioClip", "file": "a.mp3"})"}, {"a.mp3", "x"}}, "/file",
       ".wav or .ogg"},
      {"file name not a string", {{"a.json", R"({"kind": "AudioClip", "file": 3})"}}, "/file", "expected a file name"},
      {"neither file nor synth", {{"a.json", R"({"kind": "AudioClip"})"}}, "", "exactly one of"},
      {"both file and synth", {{"a.json", R"({"kind": "AudioClip", "file": "x.wav", "synth": {"duration": 1}})"}}, "",
       "exactly one of"},
      {"unknown clip key", {{"a.json", R"({"kind": "AudioClip", "synht": {}})"}}, "/synht", "unknown key"},
      {"bad synth key", {{"a.json", Synth(R"({"duration": 1, "frequncy": 440})")}}, "/synth/frequncy",
       "unknown field \"frequncy\""},
      {"unknown wave", {{"a.json", Synth(R"({"duration": 1, "wave": "sawtooth"})")}}, "/synth/wave",
       "unknown Wave \"sawtooth\""},
      {"negative duration", {{"a.json", Synth(R"({"duration": -0.5})")}}, "/synth/duration", "above 0"},
      {"no duration", {{"a.json", Synth(R"({"wave": "sine"})")}}, "/synth/duration", "above 0"},
      {"wrong type", {{"a.json", Synth(R"({"duration": 1, "frequency": "high"})")}}, "/synth/frequency",
       "expected a number"},
      {"volume out of range", {{"a.json", Synth(R"({"duration": 1, "volume": 80})")}}, "/synth/volume",
       "between 0 and 1"},
      {"negative attack", {{"a.json", Synth(R"({"duration": 1, "attack": -1})")}}, "/synth/attack", "between 0"},
      {"bad tone in a tune", {{"a.json", Synth(R"([{"duration": 1}, {"duration": 1, "decya": 0.1}])")}},
       "/synth/1/decya", "unknown field"},
      {"tune item not an object", {{"a.json", Synth(R"([{"duration": 1}, 440])")}}, "/synth/1", "expected a tone"},
      {"empty tune", {{"a.json", Synth("[]")}}, "/synth", "at least one tone"},
      {"synth not an object", {{"a.json", Synth(R"("beep")")}}, "/synth", "expected a tone object or a list"},
      {"both synth and voices", {{"a.json", R"({"kind": "AudioClip", "synth": {"duration": 1}, "voices": [{"duration": 1}]})"}},
       "", "exactly one of"},
      {"voices not a list", {{"a.json", R"({"kind": "AudioClip", "voices": {"duration": 1}})"}}, "/voices",
       "expected a list of tunes"},
      {"no voices", {{"a.json", R"({"kind": "AudioClip", "voices": []})"}}, "/voices", "expected a list of tunes"},
      {"too many voices", {{"a.json", R"({"kind": "AudioClip", "voices": [)" + std::string(8 * 16, ' ') +
                            R"({"duration": 1},{"duration": 1},{"duration": 1},{"duration": 1},{"duration": 1},
                               {"duration": 1},{"duration": 1},{"duration": 1},{"duration": 1}]})"}},
       "/voices", "at most 8 voices, this one has 9"},
      {"bad tone in a voice", {{"a.json", R"({"kind": "AudioClip", "voices": [{"duration": 1}, [{"duration": 0}]]})"}},
       "/voices/1/0/duration", "above 0"},
      {"voice of ten minutes and more", {{"a.json", R"({"kind": "AudioClip", "voices": [[{"duration": 600}, {"duration": 1}]]})"}},
       "/voices/0", "a clip lasts at most 600"},
      {"group volume out of range", {{"a.json", R"({"kind": "AudioGroup", "volume": 8})"}}, "/volume",
       "between 0 and 1"},
      {"unknown group key", {{"a.json", R"({"kind": "AudioGroup", "gain": 1})"}}, "/gain", "unknown field"},
  };
  for (auto& c : cases) {
    // A new folder and error list for each case, so that neither a file nor an error left by an
    // earlier one can satisfy a later one.
    test::TempDir dir;
    ll::ContentErrors errors;
    // The database it returns is dropped at once; only the errors matter here.
    test::LoadFiles(dir, c.files, errors);
    // EXPECT and not ASSERT, so one failing case does not hide the rest.
    EXPECT_TRUE(test::HasError(errors, "a.json", c.pointer, c.message)) << c.what << ": expected a.json:" << c.pointer << " \"" << c.message << "\", got"
                       << test::Listed(errors);
  }
}

}  // namespace
