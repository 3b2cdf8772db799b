#pragma once
#include <array>
#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace ll {

class Sprite;
struct Bitmap;

/// How a texture shows its sprite besides its size: tinted (colour and alpha bytes), turned (whole
/// degrees counter-clockwise) and mirrored, all worked into its pixels.
struct SpriteLook {
  std::array<std::uint8_t, 4> tint{255, 255, 255, 255};
  int degrees = 0;  // 0..359
  bool flipX = false, flipY = false;
  friend bool operator==(const SpriteLook&, const SpriteLook&) = default;
  bool Plain() const { return *this == SpriteLook{}; }
};

/// Textures of sprites rasterised at the exact pixel sizes they are drawn at: the software
/// renderer then only copies pixels, never scales them.
class SpriteTextures {
 public:
  explicit SpriteTextures(SDL_Renderer* target);
  ~SpriteTextures();
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;

  /// Where a texture goes: a turned one is larger than the rectangle it turns in; and whether it
  /// covers all of it (no pixel of it less than opaque), when it is copied without blending.
  struct Placed {
    SDL_Texture* texture = nullptr;
    int left = 0, top = 0;  // from the rectangle's top left corner, in pixels
    int width = 0, height = 0;
    bool opaque = false;
    // Rows that are opaque from edge to edge (coreTop to coreBottom, not included) of a picture
    // that is not all opaque: `core` holds them without alpha, for a plain copy, or is `texture`
    // itself, whose rows coreTop to coreBottom are copied without blending. Null for none.
    SDL_Texture* core = nullptr;
    int coreTop = 0, coreBottom = 0;
  };
  /// The sprite at width × height pixels, made on first use; its texture is nullptr when SDL refuses.
  Placed Get(const Sprite& sprite, int width, int height);
  /// The sprite to be copied whole onto width × height pixels: on a GPU an opaque picture is its
  /// own pixels, which the GPU scales as it copies them (bilinearly, as Rasterise does), made once
  /// for every size; anything else is Get's.
  Placed GetWhole(const Sprite& sprite, int width, int height);
  /// The sprite at width × height pixels (a plain rectangle of the tint when `sprite` is null)
  /// with the look in its pixels, turned by the renderer itself so that it shows as a turned copy
  /// of it would. Made when the same look was asked for in the frame before too: one that changes
  /// every frame (a fade, a spin) would make a texture a frame. Until then, and when SDL refuses,
  /// its texture is nullptr.
  Placed GetLooking(const Sprite* sprite, int width, int height, const SpriteLook& look);
  /// Forgets textures that have not been drawn for a while; call once per frame.
  void EndFrame();
  /// Moves the textures of each sprite in `twins` to its twin, which draws the same; drops those
  /// of every other sprite (plain rectangles stay).
  void Rekey(const std::unordered_map<const Sprite*, const Sprite*>& twins);

 private:
  struct Key {
    const Sprite* sprite;
    int width, height;
    SpriteLook look;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Entry {
    Placed placed;  // the plain ones are placed as they are
    std::int64_t lastUsed = 0;
    bool made = false;
  };
  /// SDL pixel formats a texture is made in: one that blends and one for opaque pixels.
  struct Formats {
    std::uint32_t blended, opaque;
  };
  Placed Make(const Sprite* sprite, int width, int height, const SpriteLook& look);
  /// Uploads an RGBA bitmap as a texture: blending, unless every pixel of it is opaque; with a core
  /// of its opaque rows where they are many.
  Placed MakeTexture(const Bitmap& bitmap) const;
  void Clear();

  SDL_Renderer* target_;
  bool gpu_;
  Formats formats_;  // the target's, decided once
  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::int64_t frame_ = 0;
};

/// Destroys the textures of a Placed.
void Destroy(const SpriteTextures::Placed& placed);

}  // namespace ll
