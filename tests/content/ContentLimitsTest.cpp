// Content that asks too much, through carelessness or malice: each is an error naming the file and
// the value, found in bounded time and memory, never a crash.
#include <gtest/gtest.h>

#include "platform/content/ContentLimits.h"
#include "tests/support/TempContent.h"

namespace {

// Builds JSON text as well as the long expected pointers; a count of zero or less gives an empty
// string.
std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// The fields stay text, so 1e400 or a 20-digit integer reaches the parser as written; a C++ double
// or int could not carry it there.
std::string Probe(const std::string& fields) {
  return R"({"kind": "Template", "name": "T", "components": [{"type": "Probe", )" + fields + "}]}";
}

// An object whose children nest `levels` generations deep.
std::string ChildChain(int levels) {
  // Each generation opens an object and an array, so it costs two levels of nesting; the innermost
  // child is an empty object. ChildChain(1) gives {"name": "n", "children": [{}]}.
  return Repeat(R"({"name": "n", "children": [)", levels) + "{}" + Repeat("]}", levels);
}

// Count and length are separate so that a case can break one limit at a time: 3000 tones of 0.01 s
// last just 30 s, while 10 tones of 600 s are few and each within the limit, but add up to 6000 s.
std::string Tones(int count, double seconds) {
  std::string tones;
  for (int i = 0; i < count; ++i) tones += (i ? ", " : "") + std::string(R"({"duration": )") + std::to_string(seconds) + "}";
  return R"({"kind": "AudioClip", "synth": [)" + tones + "]}";
}

// The first bytes of a PNG that says how large it is; decoding would need them all.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
  std::string out = "\x89PNG\r\n\x1a\n";
  auto put = [&](std::uint32_t v) {
    // PNG stores integers with the high byte first: 100000 becomes 00 01 86 A0.
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xff);
  };
  // The length of the IHDR data: two 4-byte sizes and the 5 bytes after them.
  put(13);
  out += "IHDR";
  put(width);
  put(height);
  // The length is passed explicitly because the zero bytes would otherwise end the literal early.
  out += std::string("\x08\x06\x00\x00\x00", 5);
  return out;
}

// A mono 16-bit WAV of silence.
std::string Wav(int rate, std::size_t frames) {
  std::string out;
  auto put = [&](std::uint32_t value, int bytes) {
    // WAV stores integers with the low byte first, the reverse of the PNG helper.
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
  };
  // Two bytes a frame: 601000 frames make 1202000 bytes, far below the 16777216-byte file limit,
  // yet at 1000 frames a second they last 601 s, so the case meets the duration limit.
  const auto dataBytes = static_cast<std::uint32_t>(frames * 2);
  out += "RIFF";
  // The RIFF size counts what follows it: 4 bytes of WAVE, 24 of the fmt chunk and 8 of the data
  // header, then the samples.
  put(36 + dataBytes, 4);
  out += "WAVEfmt ";
  put(16, 4);
  // This 1 is the PCM format tag; the equal line after it is the channel count.
  put(1, 2);
  put(1, 2);
  put(static_cast<std::uint32_t>(rate), 4);
  put(static_cast<std::uint32_t>(rate * 2), 4);
  put(2, 2);
  put(16, 2);
  out += "data";
  put(dataBytes, 4);
  return out + std::string(dataBytes, '\0');
}

// The nesting pointers name the first value at level 65. The root is level 1 and each /children/0
// adds two, so 32 of them reach 65. In a scene /objects/0 is already level 3, leaving 31; a
// component's list is level 4, leaving 61 steps of /0.
const std::vector<test::BadContentCase>& Cases() {
  static const std::vector<test::BadContentCase> cases = {
      {"a number beyond a double", {{"t.json", Probe(R"("amount": 1e400)")}}, "t.json", "/components/0/amount",
       "beyond the range of numbers"},
      {"the same inside a list", {{"t.json", Probe(R"("list": [1, -1e400])")}}, "t.json", "/components/0/list/1",
       "beyond the range of numbers"},
      {"a number beyond a float", {{"t.json", Probe(R"("amount": 1e39)")}}, "t.json", "/components/0/amount",
       "out of range"},
      {"a vector component beyond a float", {{"t.json", R"({"kind": "Template", "position": [0, 1e300]})"}}, "t.json",
       "/position/1", "out of range"},
      {"the largest unsigned integer", {{"t.json", Probe(R"("number": 18446744073709551615)")}}, "t.json",
       "/components/0/number", "out of range"},
      {"an enumeration beyond an int",
       {{"s.json", R"({"kind": "Sprite", "shape": 4294967296, "size": [4, 4]})"}}, "s.json", "/shape", "out of range"},
      {"children thousands deep", {{"t.json", R"({"kind": "Template", "children": [)" + ChildChain(5000) + "]}"}},
       "t.json", Repeat("/children/0", ll::limits::kMaxNestingDepth / 2), "nest at most 64 levels"},
      {"a scene as deep", {{"s.json", R"({"kind": "Scene", "objects": [)" + ChildChain(5000) + "]}"}}, "s.json",
       "/objects/0" + Repeat("/children/0", ll::limits::kMaxNestingDepth / 2 - 1), "nest at most 64 levels"},
      {"a field value nested deep",
       {{"t.json", Probe(R"("list": )" + Repeat("[", 100000) + Repeat("]", 100000))}}, "t.json",
       "/components/0/list" + Repeat("/0", ll::limits::kMaxNestingDepth - 3), "nest at most 64 levels"},
      {"a content file too large", {{"big.json", R"({"kind": "Manifest"})" + std::string(4u << 20, ' ')}}, "big.json",
       "", "a content file has at most 4194304 bytes"},
      {"thousands of tones", {{"a.json", Tones(3000, 0.01)}}, "a.json", "/synth", "at most 1000 tones, this one has 3000"},
      {"ten tones of ten minutes", {{"a.json", Tones(10, 600)}}, "a.json", "/synth",
       "the tune lasts 6000.0 seconds; a clip lasts at most 600"},
      {"one tone too long", {{"a.json", Tones(1, 601)}}, "a.json", "/synth/0/duration", "at most 600 seconds"},
      {"a recording too long",
       {{"a.json", R"({"kind": "AudioClip", "file": "long.wav"})"}, {"long.wav", Wav(1000, 601000)}}, "a.json", "/file",
       "a clip lasts at most 600"},
      {"a picture declaring gigapixels",
       {{"s.json", R"({"kind": "Sprite", "file": "huge.png"})"}, {"huge.png", PngHeader(100000, 100000)}}, "s.json",
       "/file", "is larger than 4096 pixels a side"},
      {"a picture file too large",
       {{"s.json", R"({"kind": "Sprite", "file": "big.png"})"}, {"big.png", PngHeader(8, 8) + std::string(17u << 20, '\0')}},
       "s.json", "/file", "a sound or picture has at most 16777216 bytes"},
      {"a pad of a hundred thousand cells",
       {{"g.json", R"({"kind": "MergeGridData", "Colume": 3, "CellCount": 100000})"}}, "g.json", "/CellCount",
       "must be at most 1000, got 100000"},
  };
  return cases;
}

TEST(ContentLimits, EachExcessIsAnErrorAtItsValue) { EXPECT_EQ(test::MissedErrors(Cases()), ""); }

// Authored text goes into messages; `check` still prints one problem a line.
TEST(ContentLimits, AuthoredNewlinesStayOnTheirLine) {
  test::TempDir dir;
  ll::ContentErrors errors;
  // In these raw strings \n is a backslash and a letter, which JSON parsing turns into a real line
  // break. The expected texts below are raw too, so they require it to be escaped again, in the
  // pointer as well as in the message.
  test::LoadFiles(dir, {{"a.json", R"({"kind": "Line\none\r\ttwo"})"}, {"t.json", Probe(R"("line\nkey": 1)")}}, errors);
  ASSERT_EQ(errors.All().size(), 2u) << test::Listed(errors);
  EXPECT_EQ(errors.All()[0].ToString(), R"(a.json:/kind: unknown kind "Line\none\r\ttwo")");
  EXPECT_EQ(errors.All()[1].ToString(), R"(t.json:/components/0/line\nkey: unknown field "line\nkey" of Probe)");
}

}  // namespace
