/*
 * Turns a WAV or OGG file into 16-bit samples at the clips' rate and channel count. The extension
 * picks the path: WAV goes through an SDL audio stream, OGG through SDL_mixer in a session held
 * for the call. Both paths refuse a sound above the clip limit, and failures come back as text
 * without samples.
 */
#include "platform/media/MediaDecoder.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/content/ContentLimits.h"
#include "platform/content/MediaFile.h"

namespace ll {

namespace {

constexpr std::size_t kResamplerPaddingFrames = 8192;  // more than SDL's resampler holds back

constexpr auto kLongestFrames = static_cast<std::size_t>(limits::kMaxClipSeconds * pcm::kRate);

// SDL_GetError holds only the latest message, so call this straight after the SDL call that
// failed.
DecodedSound Failure(std::string what) { return {{}, std::move(what) + ": " + SDL_GetError()}; }

std::string TooLong(std::size_t frames) {
  return fmt::format("the sound lasts {:.1f} seconds; a clip lasts at most {}", static_cast<double>(frames) / pcm::kRate,
                     limits::kMaxClipSeconds);
}

DecodedSound DecodeWav(const std::filesystem::path& file) {
  SDL_AudioSpec format;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(file.c_str(), &format, &buffer, &length)) return Failure("not a readable WAV file");
  // Owned from here on, so that each return below frees SDL's buffer.
  std::unique_ptr<Uint8, void (*)(Uint8*)> wav(buffer, SDL_FreeWAV);
  std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> stream(
      SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_S16SYS, pcm::kChannels, pcm::kRate),
      SDL_FreeAudioStream);
  if (!stream) return Failure("cannot convert the WAV samples");
  // Bytes in one input frame: 16-bit stereo gives 16 / 8 * 2 = 4.
  const std::size_t inFrame = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
  // The sound's own length after resampling: 1000 frames at half of pcm::kRate become 2000. It is
  // checked before converting, so an overlong file costs no resampling, and it later marks where
  // the padding starts.
  const auto frames = static_cast<std::size_t>(std::llround(static_cast<double>(length / inFrame) * pcm::kRate / format.freq));
  if (frames > kLongestFrames) return {{}, TooLong(frames)};
  // SDL's resampler keeps its last block back even through a flush: push silence after the
  // sound, then cut the result to the sound's own length.
  std::vector<Uint8> silence(kResamplerPaddingFrames * inFrame, format.silence);
  if (SDL_AudioStreamPut(stream.get(), wav.get(), static_cast<int>(length)) != 0 ||
      SDL_AudioStreamPut(stream.get(), silence.data(), static_cast<int>(silence.size())) != 0 ||
      SDL_AudioStreamFlush(stream.get()) != 0)
    return Failure("cannot convert the WAV samples");
  DecodedSound sound;
  sound.samples.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())) / sizeof(std::int16_t));
  int got = SDL_AudioStreamGet(stream.get(), sound.samples.data(), static_cast<int>(sound.samples.size() * sizeof(std::int16_t)));
  if (got < 0) return Failure("cannot convert the WAV samples");
  // Drops the converted padding; the minimum also covers a stream that returned less than the
  // computed length.
  sound.samples.resize(std::min(static_cast<std::size_t>(got) / sizeof(std::int16_t), frames * pcm::kChannels));
  return sound;
}

DecodedSound DecodeOgg(const std::filesystem::path& file) {
  // SDL_mixer decodes only into an open mixer's format; ours is the clips' format.
  MixerSession mixer("dummy");
  if (!mixer.IsOpen()) return {{}, "cannot open the mixer to decode OGG: " + mixer.Error()};
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (!chunk) return Failure("not a readable OGG file");
  // alen counts bytes in the open mixer's format, so this gives frames only while that format is
  // 16-bit with pcm::kChannels channels.
  const std::size_t frames = chunk->alen / sizeof(std::int16_t) / pcm::kChannels;
  if (frames > kLongestFrames) {
    // Nothing owns the chunk, so each return after a successful load must free it by hand.
    Mix_FreeChunk(chunk);
    return {{}, TooLong(frames)};
  }
  DecodedSound sound;
  sound.samples.resize(frames * pcm::kChannels);
  std::memcpy(sound.samples.data(), chunk->abuf, sound.samples.size() * sizeof(std::int16_t));
  Mix_FreeChunk(chunk);
  return sound;
}

}  // namespace

DecodedSound DecodeSoundFile(const std::filesystem::path& file) {
  if (auto problem = MediaFileProblem(file); !problem.empty()) return {{}, problem};
  auto extension = file.extension().string();
  // tolower is undefined for negative values other than EOF, hence the cast through unsigned char.
  for (auto& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == ".wav") return DecodeWav(file);
  if (extension == ".ogg") return DecodeOgg(file);
  return {{}, "expected a .wav or .ogg file"};
}

}  // namespace ll
