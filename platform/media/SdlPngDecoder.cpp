/*
 * Reads a picture through SDL_image and copies it into a Bitmap, four bytes per pixel; a failed
 * read comes back as text.
 */
#include <SDL_image.h>

#include <algorithm>
#include <string>

#include "platform/media/MediaDecoder.h"

namespace ll {

DecodedImage DecodePngFile(const std::filesystem::path& file) {
  SDL_Surface* decoded = IMG_Load(file.string().c_str());
  SDL_Surface* rgba = decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  // SDL_FreeSurface accepts null, so a failed load needs no branch here.
  SDL_FreeSurface(decoded);
  if (!rgba) {
    std::string why = IMG_GetError();
    return {{}, why.empty() ? "cannot decode it" : why};
  }
  DecodedImage out{Bitmap(rgba->w, rgba->h), {}};
  // Row by row, because pitch may exceed width * 4.
  for (int y = 0; y < rgba->h; ++y)
    std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, rgba->w * 4, out.image.Pixel(0, y));
  SDL_FreeSurface(rgba);
  return out;
}

}  // namespace ll
