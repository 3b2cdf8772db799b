#pragma once
#include <filesystem>
#include <string>

#include "platform/audio/Pcm.h"

namespace ll {

/// A sound file's samples in the clips' format, or why it could not be decoded.
struct DecodedSound {
  pcm::Samples samples;
  std::string error;
};

/// Decodes a .wav (with SDL, no device needed) or .ogg file (with SDL_mixer on the dummy driver
/// unless the mixer is already open).
DecodedSound DecodeSoundFile(const std::filesystem::path& file);

}  // namespace ll
