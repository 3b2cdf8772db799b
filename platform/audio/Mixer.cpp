#include "platform/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/Pcm.h"

namespace ll {

namespace {
constexpr int kChunkFrames = 1024;  // about 23 ms: short enough for hits to land with the picture
}

MixerSession::MixerSession(const char* driver) {
  // An override beats the SDL_AUDIODRIVER variable, which is what a failed device usually named.
  if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  audioInit_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  // No format changes allowed: SDL converts for the device, and clips stay playable as stored.
  mixerOpen_ = audioInit_ && Mix_OpenAudioDevice(pcm::kRate, AUDIO_S16SYS, pcm::kChannels, kChunkFrames, nullptr, 0) == 0;
  if (!mixerOpen_) error_ = SDL_GetError();
}

MixerSession::~MixerSession() {
  if (mixerOpen_) Mix_CloseAudio();
  if (audioInit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace ll
