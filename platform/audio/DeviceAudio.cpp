// The sound device back end: SDL_mixer channels playing clips prepared once per pitch.
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/audio/AudioBackEnd.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Synth.h"
#include "platform/services/Log.h"

namespace ll {

namespace {

constexpr int kChannels = 32;  // more sounds at once than a busy wave makes
// A synthesised tune longer than this starts after its first half second is rendered; each frame
// renders the next quarter second, many times faster than it plays. Rendered whole, the music took
// a third of a second before the game's first frame in a browser; its first two seconds, 20 ms.
constexpr std::size_t kFramesAtOnce = pcm::kRate / 2;
constexpr std::size_t kFramesPerUpdate = pcm::kRate / 4;

class DeviceAudio : public AudioBackEnd {
 public:
  explicit DeviceAudio(Log& log) : mixer_(std::make_unique<MixerSession>(nullptr)) {
    if (!mixer_->IsOpen()) {
      std::string reason = mixer_->Error();
      mixer_.reset();  // let go of the failed driver before trying another
      mixer_ = std::make_unique<MixerSession>("dummy");
      log.Info("audio: the sound device cannot be opened (" + reason + "); " +
               (mixer_->IsOpen() ? "using SDL's dummy driver" : "audio is silent (" + mixer_->Error() + ")"));
    }
    if (mixer_->IsOpen()) Mix_AllocateChannels(kChannels);
    owners_.assign(kChannels, kNoVoice);
  }

  ~DeviceAudio() override {
    if (mixer_->IsOpen()) Mix_HaltChannel(-1);  // no channel may read a chunk freed below
    for (auto& [key, sound] : sounds_) Mix_FreeChunk(sound.chunk);
  }

  VoiceId Play(const PlayRequest& request) override {
    if (!mixer_->IsOpen()) return kNoVoice;
    Mix_Chunk* chunk = ChunkFor(request.clip, request.pitch);
    if (!chunk) return kNoVoice;
    int channel = Mix_PlayChannel(-1, chunk, request.loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return kNoVoice;  // all channels busy: this one is dropped
    VoiceId voice = nextVoice_++;
    owners_[static_cast<std::size_t>(channel)] = voice;
    Mix_Volume(channel, ToMixerVolume(request.volume));
    return voice;
  }

  void Stop(VoiceId voice) override {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
  }

  void SetVolume(VoiceId voice, float volume) override {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, ToMixerVolume(volume));
  }

  // A tune still being rendered stays seconds ahead of where it plays, so the mixer never reads
  // what is being written.
  void Update() override {
    for (auto& [key, sound] : sounds_) {
      if (!sound.rest) continue;
      auto done = sound.rest->Done();
      sound.rest->Next(sound.samples.data() + done * pcm::kChannels, kFramesPerUpdate);
      if (sound.rest->Done() == sound.rest->Frames()) sound.rest.reset();
    }
  }

 private:
  struct Prepared {
    pcm::Samples samples;  // owned here, so a playing channel never reads freed content
    Mix_Chunk* chunk = nullptr;
    std::unique_ptr<SynthStream> rest;  // what of a long tune is still to render, if any
  };

  // A clip's samples at its own pitch; a long synthesised tune only its first seconds for now.
  static Prepared AtPitchOne(const AudioClip& clip) {
    if (clip.Voices().empty() || clip.Frames() <= kFramesAtOnce) return {clip.Samples(), nullptr, nullptr};
    Prepared sound{pcm::Samples(clip.Frames() * pcm::kChannels, 0), nullptr, std::make_unique<SynthStream>(clip.Voices())};
    sound.rest->Next(sound.samples.data(), kFramesAtOnce);
    return sound;
  }

  static int ToMixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
  }

  // A channel is reused once its sound ends, so a voice only counts while it still owns one.
  int ChannelOf(VoiceId voice) const {
    if (voice == kNoVoice) return -1;
    auto it = std::find(owners_.begin(), owners_.end(), voice);
    if (it == owners_.end()) return -1;
    int channel = static_cast<int>(it - owners_.begin());
    return Mix_Playing(channel) ? channel : -1;
  }

  // SDL_mixer has no pitch: a pitched source plays a resampled copy, made once per clip and pitch.
  Mix_Chunk* ChunkFor(const AudioClip& clip, float pitch) {
    auto key = std::make_pair(&clip, pitch);
    auto it = sounds_.find(key);
    if (it != sounds_.end()) return it->second.chunk;
    Prepared sound = pitch == 1.f ? AtPitchOne(clip) : Prepared{pcm::Resample(clip.Samples(), pitch), nullptr, nullptr};
    if (sound.samples.empty()) return nullptr;
    auto& stored = sounds_.emplace(key, std::move(sound)).first->second;
    stored.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(stored.samples.data()),
                                     static_cast<Uint32>(stored.samples.size() * sizeof(std::int16_t)));
    return stored.chunk;
  }

  std::unique_ptr<MixerSession> mixer_;
  std::map<std::pair<const AudioClip*, float>, Prepared> sounds_;
  std::vector<VoiceId> owners_;  // by channel: the voice last started on it
  VoiceId nextVoice_ = 0;
};

}  // namespace

std::unique_ptr<AudioBackEnd> OpenDeviceAudio(Log& log) { return std::make_unique<DeviceAudio>(log); }

}  // namespace ll
