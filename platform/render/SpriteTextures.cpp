#include "platform/render/SpriteTextures.h"

#include <SDL.h>

#include <functional>

#include "platform/sprite/Sprite.h"

namespace ll {

namespace {
// Sizes that change every frame (a popping unit) would otherwise pile up textures.
constexpr std::int64_t kKeepFrames = 120;
}  // namespace

SDL_Texture* MakeTexture(SDL_Renderer* target, const Bitmap& bitmap) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.rgba.data()), bitmap.width, bitmap.height, 32,
                                         bitmap.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(target, surface);
  SDL_FreeSurface(surface);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

std::size_t SpriteTextures::KeyHash::operator()(const Key& k) const {
  return std::hash<const void*>()(k.sprite) ^ (static_cast<std::size_t>(k.width) * 73856093u) ^
         (static_cast<std::size_t>(k.height) * 19349663u);
}

SpriteTextures::~SpriteTextures() {
  for (auto& [key, entry] : entries_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* SpriteTextures::Get(const Sprite& sprite, int width, int height) {
  Key key{&sprite, width, height};
  auto it = entries_.find(key);
  if (it == entries_.end()) it = entries_.emplace(key, Entry{MakeTexture(target_, sprite.Rasterise(width, height)), 0}).first;
  it->second.lastUsed = frame_;
  return it->second.texture;
}

void SpriteTextures::EndFrame() {
  ++frame_;
  if (frame_ % kKeepFrames != 0) return;
  std::erase_if(entries_, [this](auto& item) {
    if (frame_ - item.second.lastUsed < kKeepFrames) return false;
    if (item.second.texture) SDL_DestroyTexture(item.second.texture);
    return true;
  });
}

}  // namespace ll
