#pragma once
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/core/Rect.h"
#include "platform/render/SpriteTextures.h"
#include "platform/render/TextTextures.h"

struct SDL_Renderer;
struct SDL_Rect;
struct SDL_Texture;

namespace ll {

class Sprite;

/// Where a label sits inside its rectangle.
enum class BoxAlign { Start, Center, End };  // left/bottom, middle, right/top

/// Drawing primitives in canvas pixels (origin bottom left, y up) on one back end's renderer,
/// with the textures it has made so far.
class Painter {
 public:
  Painter(SDL_Renderer* target, FontFiles fonts);
  ~Painter();

  /// Empty when everything can be drawn; else why not (a missing font).
  const std::string& Problem() const { return texts_.Problem(); }

  /// Fills the whole target, letter-box bars included.
  void Clear(Color color);
  /// Limits drawing to `rect`; nullptr lifts the limit.
  void Clip(const Rect* rect);
  /// A plain rectangle, blended by the colour's alpha.
  void FillRect(const Rect& rect, Color color);
  /// The sprite stretched over `rect`, tinted, turned `degrees` counter-clockwise about its centre.
  void DrawSprite(const Sprite& sprite, const Rect& rect, Color tint, float degrees = 0, bool flipX = false,
                  bool flipY = false);
  /// Whether drawing the sprite so would leave every pixel of `area` opaque, hiding what lies below.
  bool Covers(const Sprite& sprite, const Rect& rect, Color tint, float degrees, const Rect& area);
  /// Only the `shown` part of a sprite (or plain colour, when sprite is null) laid over `full`.
  void DrawPart(const Sprite* sprite, const Rect& full, const Rect& shown, Color tint);
  /// A pie slice of a sprite (or plain colour) over `rect`: `fraction` of a full turn from
  /// `startDegrees` (counter-clockwise from +x), going clockwise or not.
  void DrawRadial(const Sprite* sprite, const Rect& rect, Color tint, float fraction, float startDegrees,
                  bool clockwise);
  /// The size in pixels a label takes; zero for empty text or when the fonts are missing.
  Vec2 TextSize(std::string_view text, const TextStyle& style);
  /// A label placed inside `rect`.
  void DrawText(std::string_view text, const TextStyle& style, const Rect& rect, BoxAlign horizontal,
                BoxAlign vertical);

  /// Ends the frame: shows nothing itself, lets the texture caches forget what went unused.
  void EndFrame();
  /// Moves the textures of each sprite in `twins` to its twin; drops those of the others.
  void KeepSprites(const std::unordered_map<const Sprite*, const Sprite*>& twins) { sprites_.Rekey(twins); }

 private:
  /// The sprite's texture for `rect`: one copied whole onto it, or (Part) one whose pixels are
  /// the rectangle's own, for copying a piece of it.
  enum class Use { Whole, Part };
  SpriteTextures::Placed SpriteTexture(const Sprite& sprite, const Rect& rect, Use use = Use::Whole);
  /// The sprite (or a plain rectangle) with the look worked in, where the target copies pixels in
  /// software and the look has stood since the last frame. Else its texture is nullptr.
  SpriteTextures::Placed LookingTexture(const Sprite* sprite, const SDL_Rect& pixels, const SpriteLook& look);
  /// Sets the colour (and the blending it needs) of the fills that follow.
  void UseColor(Color color);
  /// A plain rectangle of pixels in the colour, blended by its alpha.
  void FillPixels(const SDL_Rect& pixels, Color color);

  SDL_Renderer* target_;
  // A software renderer tints and turns every pixel of every copy; a GPU does it for nothing.
  bool bakeLooks_ = false;
  SpriteTextures sprites_;
  TextTextures texts_;
  // On a GPU, a white pixel that fills are copies of: the GPU then shades fills and pictures
  // alike (a software GL sets up each way of shading at its first use). Null in software.
  SDL_Texture* white_ = nullptr;
};

}  // namespace ll
