#include "platform/render/SpriteTextures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <functional>
#include <vector>

#include "platform/render/TargetKind.h"
#include "platform/sprite/BitmapAlpha.h"
#include "platform/sprite/Sprite.h"

namespace ll {

namespace {
// Sizes that change every frame (a popping unit) would otherwise pile up textures.
constexpr std::int64_t kKeepFrames = 120;

// Rows of a picture as a texture of that format, or null.
SDL_Texture* Upload(SDL_Renderer* target, const Bitmap& bitmap, int firstRow, int rows, Uint32 format) {
  SDL_Texture* texture = SDL_CreateTexture(target, format, SDL_TEXTUREACCESS_STATIC, bitmap.width, rows);
  if (!texture) return nullptr;
  const int pitch = bitmap.width * 4;
  const std::uint8_t* from = bitmap.rgba.data() + static_cast<std::size_t>(firstRow) * pitch;
  std::vector<std::uint8_t> converted;
  if (format != SDL_PIXELFORMAT_RGBA32) {  // a Bitmap's own byte order needs no conversion
    converted.resize(static_cast<std::size_t>(pitch) * rows);
    if (SDL_ConvertPixels(bitmap.width, rows, SDL_PIXELFORMAT_RGBA32, from, pitch, format, converted.data(), pitch) != 0) {
      SDL_DestroyTexture(texture);
      return nullptr;
    }
    from = converted.data();
  }
  if (SDL_UpdateTexture(texture, nullptr, from, pitch) != 0) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  return texture;
}

// Fewer opaque rows than this are not worth a copy of their own.
constexpr int kLeastCoreRows = 8;
}  // namespace

// The software renderer blends a copy on its fast path only in its targets' channel order (in any
// other it goes channel by channel), and copies what has nothing to blend row by row only in the
// targets' very format. A GPU takes our order as it is, opaque pictures too (their alpha is whole).
SpriteTextures::SpriteTextures(SDL_Renderer* target) : target_(target) {
  gpu_ = KindOf(target) == TargetKind::Gpu;
  formats_ = gpu_ ? Formats{SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGBA32} : Formats{SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888};
}

SpriteTextures::Placed SpriteTextures::MakeTexture(const Bitmap& bitmap) const {
  const bool opaque = IsOpaque(bitmap);
  SDL_Texture* texture = Upload(target_, bitmap, 0, bitmap.height, opaque ? formats_.opaque : formats_.blended);
  if (!texture) return {};
  SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  Placed placed{texture, 0, 0, bitmap.width, bitmap.height, opaque};
  if (RowSpan rows = OpaqueRows(bitmap); !opaque && rows.last - rows.first >= std::max(kLeastCoreRows, bitmap.height / 4)) {
    // A GPU takes the core's rows from the picture itself, copied without blending: one upload.
    placed.core = gpu_ ? texture : Upload(target_, bitmap, rows.first, rows.last - rows.first, formats_.opaque);
    placed.coreTop = rows.first;
    placed.coreBottom = placed.core ? rows.last : rows.first;
  }
  return placed;
}

void Destroy(const SpriteTextures::Placed& placed) {
  if (placed.texture) SDL_DestroyTexture(placed.texture);
  if (placed.core && placed.core != placed.texture) SDL_DestroyTexture(placed.core);
}

std::size_t SpriteTextures::KeyHash::operator()(const Key& k) const {
  std::uint32_t tint = 0;
  for (std::uint8_t byte : k.look.tint) tint = tint << 8 | byte;
  return std::hash<const void*>()(k.sprite) ^ (static_cast<std::size_t>(k.width) * 73856093u) ^
         (static_cast<std::size_t>(k.height) * 19349663u) ^ (static_cast<std::size_t>(tint) * 83492791u) ^
         (static_cast<std::size_t>(k.look.degrees * 4 + k.look.flipX * 2 + k.look.flipY) * 2654435761u);
}

SpriteTextures::~SpriteTextures() { Clear(); }

void SpriteTextures::Clear() {
  for (auto& [key, entry] : entries_) Destroy(entry.placed);
  entries_.clear();
}

void SpriteTextures::Rekey(const std::unordered_map<const Sprite*, const Sprite*>& twins) {
  std::unordered_map<Key, Entry, KeyHash> kept;
  for (auto& [key, entry] : entries_) {
    if (!key.sprite) {
      kept.emplace(key, entry);
      continue;
    }
    auto twin = twins.find(key.sprite);
    if (twin == twins.end()) {
      Destroy(entry.placed);
      continue;
    }
    Key moved = key;
    moved.sprite = twin->second;
    kept.emplace(moved, entry);
  }
  entries_ = std::move(kept);
}

SpriteTextures::Placed SpriteTextures::Get(const Sprite& sprite, int width, int height) {
  Key key{&sprite, width, height, {}};
  auto it = entries_.find(key);
  if (it == entries_.end()) it = entries_.emplace(key, Entry{MakeTexture(sprite.Rasterise(width, height))}).first;
  it->second.lastUsed = frame_;
  return it->second.placed;
}

SpriteTextures::Placed SpriteTextures::GetWhole(const Sprite& sprite, int width, int height) {
  // A picture with pixels to blend is resampled here: a GPU would blend them with their
  // unweighted colours at its edges.
  if (!gpu_ || !sprite.IsOpaquePicture()) return Get(sprite, width, height);
  // Kept at 0 × 0, a size nothing is drawn at.
  auto [it, added] = entries_.try_emplace(Key{&sprite, 0, 0, {}}, Entry{});
  Entry& own = it->second;
  if (added) {
    own.placed = MakeTexture(sprite.Image());
    if (own.placed.texture) SDL_SetTextureScaleMode(own.placed.texture, SDL_ScaleModeLinear);
  }
  own.lastUsed = frame_;
  return own.placed.texture ? own.placed : Get(sprite, width, height);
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
  const bool turned = look.degrees != 0 || look.flipX || look.flipY;
  const std::uint8_t alpha = look.tint[3];
  TintBitmap(pixels, {look.tint[0], look.tint[1], look.tint[2], 255});
  if (!turned && alpha != 255 && IsOpaque(pixels)) {
    // An opaque picture faded as a whole: the renderer blends a fade over a whole copy at twice
    // the speed of pixels that each carry their own alpha.
    Placed faded = MakeTexture(pixels);
    if (faded.texture) {
      SDL_SetTextureAlphaMod(faded.texture, alpha);
      SDL_SetTextureBlendMode(faded.texture, SDL_BLENDMODE_BLEND);
      faded.opaque = false;
    }
    return faded;  // all opaque: no core
  }
  TintBitmap(pixels, {255, 255, 255, alpha});
  Placed flat = MakeTexture(pixels);
  if (!flat.texture || !turned) return flat;
  // (A turned picture has no rows opaque from edge to edge: no core.)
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
  Destroy(flat);
  return placed;
}

void SpriteTextures::EndFrame() {
  ++frame_;
  if (frame_ % kKeepFrames != 0) return;
  std::erase_if(entries_, [this](auto& item) {
    if (frame_ - item.second.lastUsed < kKeepFrames) return false;
    Destroy(item.second.placed);
    return true;
  });
}

}  // namespace ll
