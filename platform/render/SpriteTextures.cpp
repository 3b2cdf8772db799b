#include "platform/render/SpriteTextures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <functional>
#include <vector>

#include "platform/sprite/BitmapTint.h"
#include "platform/sprite/Sprite.h"

namespace ll {

namespace {
// Sizes that change every frame (a popping unit) would otherwise pile up textures.
constexpr std::int64_t kKeepFrames = 120;
}  // namespace

// ARGB, the channel order of the targets: the software renderer blends a copy in that order on
// its fast path, and in any other order per channel on its slow one; and a picture with nothing
// to blend is copied, much faster still.
SpriteTextures::Placed MakeTexture(SDL_Renderer* target, const Bitmap& bitmap) {
  SDL_Texture* texture =
      SDL_CreateTexture(target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
  if (!texture) return {};
  std::vector<std::uint8_t> argb(bitmap.rgba.size());
  const int pitch = bitmap.width * 4;
  if (SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_RGBA32, bitmap.rgba.data(), pitch,
                        SDL_PIXELFORMAT_ARGB8888, argb.data(), pitch) != 0 ||
      SDL_UpdateTexture(texture, nullptr, argb.data(), pitch) != 0) {
    SDL_DestroyTexture(texture);
    return {};
  }
  bool opaque = true;
  for (std::size_t i = 3; i < bitmap.rgba.size() && opaque; i += 4) opaque = bitmap.rgba[i] == 255;
  SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return {texture, 0, 0, bitmap.width, bitmap.height, opaque};
}

std::size_t SpriteTextures::KeyHash::operator()(const Key& k) const {
  std::uint32_t tint = 0;
  for (std::uint8_t byte : k.look.tint) tint = tint << 8 | byte;
  return std::hash<const void*>()(k.sprite) ^ (static_cast<std::size_t>(k.width) * 73856093u) ^
         (static_cast<std::size_t>(k.height) * 19349663u) ^ (static_cast<std::size_t>(tint) * 83492791u) ^
         (static_cast<std::size_t>(k.look.degrees * 4 + k.look.flipX * 2 + k.look.flipY) * 2654435761u);
}

SpriteTextures::~SpriteTextures() {
  for (auto& [key, entry] : entries_)
    if (entry.placed.texture) SDL_DestroyTexture(entry.placed.texture);
}

SpriteTextures::Placed SpriteTextures::Get(const Sprite& sprite, int width, int height) {
  Key key{&sprite, width, height, {}};
  auto it = entries_.find(key);
  if (it == entries_.end()) it = entries_.emplace(key, Entry{MakeTexture(target_, sprite.Rasterise(width, height))}).first;
  it->second.lastUsed = frame_;
  return it->second.placed;
}

SpriteTextures::Placed SpriteTextures::GetLooking(const Sprite* sprite, int width, int height, const SpriteLook& look) {
  auto [it, added] = entries_.try_emplace(Key{sprite, width, height, look}, Entry{{}, frame_});
  Entry& entry = it->second;
  if (!added && !entry.made && entry.lastUsed == frame_ - 1) {
    entry.made = true;
    entry.placed = Make(sprite, width, height, look);
  }
  entry.lastUsed = frame_;
  return entry.placed;
}

SpriteTextures::Placed SpriteTextures::Make(const Sprite* sprite, int width, int height, const SpriteLook& look) {
  Bitmap pixels = sprite ? sprite->Rasterise(width, height) : Bitmap(width, height);
  if (!sprite) std::fill(pixels.rgba.begin(), pixels.rgba.end(), std::uint8_t{255});
  TintBitmap(pixels, look.tint);
  Placed flat = MakeTexture(target_, pixels);
  if (!flat.texture || (look.degrees == 0 && !look.flipX && !look.flipY)) return flat;
  // Turned and mirrored onto a transparent picture by the same copy that would turn it on the
  // screen, so that the pixels come out as they would there: the picture holds the turned
  // rectangle with two pixels to spare all round for the copy's rounding.
  const double radians = look.degrees * std::numbers::pi / 180;
  const double c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
  const int turnedWidth = static_cast<int>(std::ceil(width * c + height * s)) + 4;
  const int turnedHeight = static_cast<int>(std::ceil(width * s + height * c)) + 4;
  Placed placed{SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, turnedWidth, turnedHeight),
                (turnedWidth - width) / 2, (turnedHeight - height) / 2, turnedWidth, turnedHeight};
  SDL_Texture* screen = SDL_GetRenderTarget(target_);
  if (placed.texture && SDL_SetRenderTarget(target_, placed.texture) == 0) {
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 0);
    SDL_RenderClear(target_);
    SDL_SetTextureBlendMode(flat.texture, SDL_BLENDMODE_NONE);  // its pixels as they are, alpha and all
    SDL_Rect at{placed.left, placed.top, width, height};
    int flip = (look.flipX ? SDL_FLIP_HORIZONTAL : 0) | (look.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyEx(target_, flat.texture, nullptr, &at, -look.degrees, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_SetRenderTarget(target_, screen);
    SDL_SetTextureBlendMode(placed.texture, SDL_BLENDMODE_BLEND);
  } else if (placed.texture) {
    SDL_DestroyTexture(placed.texture);
    placed.texture = nullptr;
  }
  SDL_DestroyTexture(flat.texture);
  return placed;
}

void SpriteTextures::EndFrame() {
  ++frame_;
  if (frame_ % kKeepFrames != 0) return;
  std::erase_if(entries_, [this](auto& item) {
    if (frame_ - item.second.lastUsed < kKeepFrames) return false;
    if (item.second.placed.texture) SDL_DestroyTexture(item.second.placed.texture);
    return true;
  });
}

}  // namespace ll
