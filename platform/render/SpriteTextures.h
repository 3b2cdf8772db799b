#pragma once
#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace ll {

class Sprite;
struct Bitmap;

/// Textures of sprites rasterised at the exact pixel sizes they are drawn at: the software
/// renderer then only copies pixels, never scales them.
class SpriteTextures {
 public:
  explicit SpriteTextures(SDL_Renderer* target) : target_(target) {}
  ~SpriteTextures();
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;

  /// The sprite at width × height pixels, made on first use; nullptr when SDL refuses.
  SDL_Texture* Get(const Sprite& sprite, int width, int height);
  /// Forgets textures that have not been drawn for a while; call once per frame.
  void EndFrame();

 private:
  struct Key {
    const Sprite* sprite;
    int width, height;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Entry {
    SDL_Texture* texture;
    std::int64_t lastUsed;
  };

  SDL_Renderer* target_;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::int64_t frame_ = 0;
};

/// Uploads an RGBA bitmap as a blending texture.
SDL_Texture* MakeTexture(SDL_Renderer* target, const Bitmap& bitmap);

}  // namespace ll
