#pragma once
// The seam between content loading and the libraries that read pictures and recordings: the
// sprite and clip readers call only these, so loading content and stepping the world reach no
// media library but through here. SDL implements them (Sdl*Decoder.cpp), on the desktop and in
// WebAssembly alike.
#include <filesystem>
#include <string>

#include "platform/audio/Pcm.h"
#include "platform/sprite/Bitmap.h"

namespace ll {

/// A picture's pixels, or why the file could not be read.
struct DecodedImage {
  Bitmap image;
  std::string error;
};

/// A sound file's samples in the clips' format, or why the file could not be read.
struct DecodedSound {
  pcm::Samples samples;
  std::string error;
};

/// Decodes a PNG file into straight-alpha RGBA.
DecodedImage DecodePngFile(const std::filesystem::path& file);

/// Decodes a .wav (no device needed) or .ogg file (through SDL_mixer, which decodes only into an
/// open mixer: it shares one already open, else opens SDL's dummy driver, which needs threads that
/// a WebAssembly build lacks — there the page opens the sound device before the content loads).
DecodedSound DecodeSoundFile(const std::filesystem::path& file);

}  // namespace ll
