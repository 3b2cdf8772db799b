// An "AudioClip" file is either a recording or a synth description:
//
//   {"kind": "AudioClip", "file": "sounds/hit.wav"}      .wav or .ogg, relative to the content folder
//   {"kind": "AudioClip", "synth": TONE}
//   {"kind": "AudioClip", "synth": [TONE, TONE, ...]}    tones one after another (a short tune;
//                                                         at most limits::kMaxTones of them)
//   {"kind": "AudioClip", "voices": [TUNE, TUNE, ...]}   tunes sounding together, added up (music:
//                                                         a melody over a bass and drums); each TUNE
//                                                         is a TONE or a list as "synth" takes, at
//                                                         most limits::kMaxVoices of them
//
//   TONE = {"wave": "sine" | "square" | "triangle" | "saw" | "noise",   default "sine"
//           "frequency": 440, "endFrequency": 880,    Hz; endFrequency sweeps linearly, 0 = no sweep
//           "duration": 0.2,                          seconds, required, above 0
//           "volume": 0.8,                            0..1, default 1
//           "attack": 0.01, "decay": 0.05,            seconds, default 0
//           "sustain": 0.6,                           level 0..1 after the decay, default 1
//           "release": 0.1}                           seconds of fade at the end, default 0
//
// A rest is a tone with volume 0. Noise ignores the frequency. A recording is decoded at load into
// 44.1 kHz stereo 16-bit, so playing a clip never waits for a decoder; tones are rendered into the
// same when first played (a headless run never plays them).
#include "platform/audio/AudioClipReader.h"

#include <fmt/format.h>

#include <filesystem>
#include <optional>

#include "platform/media/MediaDecoder.h"
#include "platform/audio/Synth.h"
#include "platform/content/ContentDb.h"
#include "platform/content/ContentLimits.h"

namespace ll {

namespace {

// Only paths inside the content folder: content must not reach into the player's files.
bool StaysInside(const std::filesystem::path& relative) {
  if (relative.empty() || relative.is_absolute()) return false;
  auto normal = relative.lexically_normal();
  return !normal.empty() && *normal.begin() != "..";
}

void ReadFile(AudioClip& clip, const nlohmann::json& value, LoadContext& ctx) {
  PointerStep step(ctx, "file");
  if (!value.is_string()) return ctx.Error("expected a file name, got " + detail::Kind(value));
  std::filesystem::path relative = value.get<std::string>();
  if (!StaysInside(relative))
    return ctx.Error(fmt::format("\"{}\" is not inside the content folder", relative.generic_string()));
  auto sound = DecodeSoundFile(ctx.db->Root() / relative);
  if (!sound.error.empty()) return ctx.Error(relative.generic_string() + ": " + sound.error);
  clip.SetSamples(std::move(sound.samples));
}

void ReadTone(const nlohmann::json& value, std::vector<SynthTone>& tones, LoadContext& ctx) {
  if (!value.is_object()) return ctx.Error("expected a tone object, got " + detail::Kind(value));
  SynthTone tone;
  ReadFields(TypeOf<SynthTone>(), &tone, value, ctx);
  CheckTone(tone, ctx);
  tones.push_back(tone);
}

// The tones of one tune, or nothing when any of them is wrong (each error reported).
std::optional<std::vector<SynthTone>> ReadTune(const nlohmann::json& value, LoadContext& ctx) {
  const std::size_t errorsBefore = ctx.errors.All().size();
  std::vector<SynthTone> tones;
  if (value.is_array()) {
    if (value.empty()) ctx.Error("a tune needs at least one tone");
    if (value.size() > limits::kMaxTones) {
      ctx.Error(fmt::format("a tune has at most {} tones, this one has {}", limits::kMaxTones, value.size()));
      return std::nullopt;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
      PointerStep item(ctx, i);
      ReadTone(value[i], tones, ctx);
    }
  } else if (value.is_object()) {
    ReadTone(value, tones, ctx);
  } else {
    ctx.Error("expected a tone object or a list of them, got " + detail::Kind(value));
  }
  if (ctx.errors.All().size() != errorsBefore) return std::nullopt;
  return tones;
}

bool WithinLongestClip(std::size_t frames, LoadContext& ctx) {
  const double seconds = static_cast<double>(frames) / pcm::kRate;
  if (seconds <= limits::kMaxClipSeconds) return true;
  ctx.Error(fmt::format("the tune lasts {:.1f} seconds; a clip lasts at most {}", seconds, limits::kMaxClipSeconds));
  return false;
}

void ReadSynth(AudioClip& clip, const nlohmann::json& value, LoadContext& ctx) {
  PointerStep step(ctx, "synth");
  auto tones = ReadTune(value, ctx);
  if (tones && WithinLongestClip(FramesOf(*tones), ctx)) clip.SetVoices({std::move(*tones)});
}

void ReadVoices(AudioClip& clip, const nlohmann::json& value, LoadContext& ctx) {
  PointerStep step(ctx, "voices");
  if (!value.is_array() || value.empty()) return ctx.Error("expected a list of tunes, got " + detail::Kind(value));
  if (value.size() > limits::kMaxVoices)
    return ctx.Error(fmt::format("a clip has at most {} voices, this one has {}", limits::kMaxVoices, value.size()));
  std::vector<std::vector<SynthTone>> voices;
  bool readable = true;
  for (std::size_t i = 0; i < value.size(); ++i) {
    PointerStep item(ctx, i);
    auto tones = ReadTune(value[i], ctx);
    readable = readable && tones && WithinLongestClip(FramesOf(*tones), ctx);
    if (tones) voices.push_back(std::move(*tones));
  }
  if (readable) clip.SetVoices(std::move(voices));
}

}  // namespace

Schema AudioClipSchema(SchemaWriter& w) {
  Schema tone = w.Ref(TypeOf<SynthTone>());
  Schema tune = {{"anyOf", {tone, {{"type", "array"}, {"items", tone}, {"minItems", 1}, {"maxItems", limits::kMaxTones}}}},
                 {"description", "a tone, or tones one after another"}};
  Schema properties = {
      {"file", {{"type", "string"}, {"description", "a .wav or .ogg file, relative to the content folder"}}},
      {"synth", tune},
      {"voices",
       {{"type", "array"}, {"items", tune}, {"minItems", 1}, {"maxItems", limits::kMaxVoices},
        {"description", "tunes sounding together"}}}};
  Schema oneOf = Schema::array();
  for (const char* key : {"file", "synth", "voices"}) oneOf.push_back({{"required", {key}}});
  return {{"type", "object"}, {"properties", properties}, {"oneOf", oneOf}, {"additionalProperties", false}};
}

void ReadAudioClip(AudioClip& clip, const nlohmann::json& file, LoadContext& ctx) {
  clip.id = std::filesystem::path(ctx.file).replace_extension().generic_string();
  for (auto& [key, value] : file.items()) {
    if (key == "kind") continue;
    if (key == "file") ReadFile(clip, value, ctx);
    else if (key == "synth") ReadSynth(clip, value, ctx);
    else if (key == "voices") ReadVoices(clip, value, ctx);
    else {
      PointerStep step(ctx, key);
      ctx.Error("unknown key \"" + key + "\" of AudioClip (expected \"file\", \"synth\" or \"voices\")");
    }
  }
  if (file.contains("file") + file.contains("synth") + file.contains("voices") != 1)
    ctx.Error("an AudioClip has exactly one of \"file\", \"synth\" and \"voices\"");
}

}  // namespace ll
