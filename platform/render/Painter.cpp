/*
 * Draws fills, sprites, slices and text on an SDL renderer, turning the canvas's y-up coordinates
 * into SDL's y-down pixels. On a software target, tinted, turned or flipped pictures are first
 * sought as ready-made textures and then copied plainly; otherwise the tint is set on the texture
 * and SDL does the rest at draw time. On a GPU target, plain fills are copies of a single white
 * texel. Tint and blend mode are state left on shared textures, so they are set again before a
 * draw that relies on them. EndFrame passes the end of the frame to the sprite and text caches.
 */
#include "platform/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/core/Canvas.h"
#include "platform/render/TargetKind.h"
#include "platform/sprite/Sprite.h"

namespace ll {

namespace {

// Longest side, in pixels, of a sprite texture the painter will ask for; a larger sprite is not
// drawn.
constexpr int kLargestTexture = 4096;
constexpr float kPi = std::numbers::pi_v<float>;

// Values outside 0 to 1 saturate: 1.2 gives 255 and -0.1 gives 0.
Uint8 Byte(float v) { return static_cast<Uint8>(RoundToInt(std::clamp(v, 0.f, 1.f) * 255)); }

// Canvas rectangles snap to whole pixels, so that a texture made at that size is copied 1:1.
SDL_Rect ToPixels(const Rect& r) {
  // Rounds each edge, not the size, so rectangles that share an edge meet without a gap: x from
  // 10.4 to 20.6 becomes 10 to 21, 11 pixels wide.
  int left = static_cast<int>(std::lround(r.min.x));
  int right = static_cast<int>(std::lround(r.max.x));
  int top = static_cast<int>(std::lround(kCanvasHeight - r.max.y));
  int bottom = static_cast<int>(std::lround(kCanvasHeight - r.min.y));
  return {left, top, right - left, bottom - top};
}

// Not rounded, unlike ToPixels, so a slice's slanted edges keep their exact angle.
SDL_FPoint ToSdl(Vec2 canvas) { return {canvas.x, kCanvasHeight - canvas.y}; }

std::array<std::uint8_t, 4> Bytes(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// Whole degrees: a turned copy is kept for each, and half a degree shows on no sprite.
int WholeDegrees(float degrees) {
  // The result is in 0 to 359: -90.4 gives 270, and 359.6 rounds to 360 and gives 0.
  int whole = static_cast<int>(std::lround(degrees)) % 360;
  return whole < 0 ? whole + 360 : whole;
}

// The tint, and blending only where there is something to blend: a see-through tint, or pixels
// that are not all opaque.
void Tint(SDL_Texture* texture, bool opaque, Color tint) {
  SDL_SetTextureColorMod(texture, Byte(tint.r), Byte(tint.g), Byte(tint.b));
  SDL_SetTextureAlphaMod(texture, Byte(tint.a));
  // Compares the byte that SDL gets, so an alpha just under 1 that rounds to 255 counts as opaque.
  bool blend = !opaque || Byte(tint.a) != 255;
  SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

void Tint(const SpriteTextures::Placed& texture, Color tint) {
  Tint(texture.texture, texture.opaque, tint);
  // A core in a texture of its own needs the same tint, or its rows would differ in colour from
  // the rest.
  if (texture.core && texture.core != texture.texture) Tint(texture.core, true, tint);
}

// The core rows of a picture that holds them itself, without blending unless it is faded.
void CopyOwnCore(SDL_Renderer* target, const SpriteTextures::Placed& texture, const SDL_Rect& to) {
  // The blend mode belongs to the texture, so the old one is read first and put back after the
  // copy.
  Uint8 alpha = 255;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureAlphaMod(texture.texture, &alpha);
  SDL_GetTextureBlendMode(texture.texture, &blend);
  if (alpha == 255) SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_NONE);
  SDL_Rect rows{0, texture.coreTop, texture.width, texture.coreBottom - texture.coreTop};
  SDL_RenderCopy(target, texture.texture, &rows, &to);
  SDL_SetTextureBlendMode(texture.texture, blend);
}

// A texture copied whole to `at`, its own size: the rows its core holds by a plain copy of the
// core, the rest blended.
void CopyWhole(SDL_Renderer* target, const SpriteTextures::Placed& texture, const SDL_Rect& at) {
  if (!texture.core) {
    SDL_RenderCopy(target, texture.texture, nullptr, &at);
    return;
  }
  // With coreTop 10, coreBottom 50 and a height of 60, rows 0 to 9 and 50 to 59 are blended and
  // rows 10 to 49 come from the core.
  SDL_Rect above{0, 0, at.w, texture.coreTop}, below{0, texture.coreBottom, at.w, at.h - texture.coreBottom};
  SDL_Rect core{at.x, at.y + texture.coreTop, at.w, texture.coreBottom - texture.coreTop};
  for (const SDL_Rect* part : {&above, &below}) {
    if (part->h <= 0) continue;
    SDL_Rect to{at.x, at.y + part->y, at.w, part->h};
    SDL_RenderCopy(target, texture.texture, part, &to);
  }
  // A separate core texture holds just the core rows, so it is copied whole; a shared one must be
  // cut to them.
  if (texture.core == texture.texture) CopyOwnCore(target, texture, core);
  else SDL_RenderCopy(target, texture.core, nullptr, &core);
}

// Where the ray from the rectangle's centre at `radians` leaves the rectangle.
Vec2 EdgePoint(const Rect& r, float radians) {
  float hw = r.Width() / 2, hh = r.Height() / 2;
  float c = std::cos(radians), s = std::sin(radians);
  // The ray meets a side edge after hw/|c| and a top or bottom edge after hh/|s|; the nearer one
  // counts. For half sizes 100 and 50 at 45 degrees that is 141 against 70.7, so the point lies 50
  // right and 50 up. The 1e-6 tests avoid dividing by zero along an axis.
  float t = std::min(std::abs(c) > 1e-6f ? hw / std::abs(c) : 1e30f, std::abs(s) > 1e-6f ? hh / std::abs(s) : 1e30f);
  Vec2 centre = r.Center();
  return {centre.x + c * t, centre.y + s * t};
}

}  // namespace

Painter::Painter(SDL_Renderer* target, FontFiles fonts)
    : target_(target), sprites_(target), texts_(target, std::move(fonts)) {
  const TargetKind kind = KindOf(target);
  bakeLooks_ = kind == TargetKind::Software;
  if (kind == TargetKind::Gpu) {
    const Uint8 white[4] = {255, 255, 255, 255};
    white_ = SDL_CreateTexture(target, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    // Without a filled white texture, white_ stays null and fills use SDL's own rectangle fill.
    if (white_ && SDL_UpdateTexture(white_, nullptr, white, 4) != 0) {
      SDL_DestroyTexture(white_);
      white_ = nullptr;
    }
  }
}

Painter::~Painter() {
  if (white_) SDL_DestroyTexture(white_);
}

void Painter::Clear(Color color) {
  SDL_SetRenderDrawColor(target_, Byte(color.r), Byte(color.g), Byte(color.b), 255);
  SDL_RenderClear(target_);
}

void Painter::Clip(const Rect* rect) {
  if (!rect) {
    SDL_RenderSetClipRect(target_, nullptr);
    return;
  }
  SDL_Rect pixels = ToPixels(*rect);
  SDL_RenderSetClipRect(target_, &pixels);
}

void Painter::UseColor(Color color) {
  // An opaque fill needs no blending, which the software renderer then does as a plain copy.
  Uint8 alpha = Byte(color.a);
  SDL_SetRenderDrawBlendMode(target_, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(target_, Byte(color.r), Byte(color.g), Byte(color.b), alpha);
}

void Painter::FillRect(const Rect& rect, Color color) {
  SDL_Rect pixels = ToPixels(rect);
  if (Byte(color.a) != 255)  // a blended fill costs a software renderer more than a blended copy
    if (SDL_Texture* texture = LookingTexture(nullptr, pixels, {Bytes(color)}).texture) {
      SDL_RenderCopy(target_, texture, nullptr, &pixels);
      return;
    }
  FillPixels(pixels, color);
}

void Painter::FillPixels(const SDL_Rect& pixels, Color color) {
  // Colours the white texel by its tint and stretches it over the rectangle.
  if (white_) {
    Tint(white_, true, color);
    SDL_RenderCopy(target_, white_, nullptr, &pixels);
    return;
  }
  UseColor(color);
  SDL_RenderFillRect(target_, &pixels);
}

// An empty result tells the caller to draw the ordinary way: looks are not baked here, the look is
// plain, or the size is empty or too large.
SpriteTextures::Placed Painter::LookingTexture(const Sprite* sprite, const SDL_Rect& pixels, const SpriteLook& look) {
  if (!bakeLooks_ || look.Plain()) return {};
  if (pixels.w < 1 || pixels.h < 1 || pixels.w > kLargestTexture || pixels.h > kLargestTexture) return {};
  return sprites_.GetLooking(sprite, pixels.w, pixels.h, look);
}

SpriteTextures::Placed Painter::SpriteTexture(const Sprite& sprite, const Rect& rect, Use use) {
  SDL_Rect pixels = ToPixels(rect);
  if (pixels.w < 1 || pixels.h < 1 || pixels.w > kLargestTexture || pixels.h > kLargestTexture) return {};
  return use == Use::Whole ? sprites_.GetWhole(sprite, pixels.w, pixels.h) : sprites_.Get(sprite, pixels.w, pixels.h);
}

// True when drawing the sprite would hide everything in `area`: not faded, not turned, `area`
// wholly inside its pixels, and an opaque texture. An empty area gives false.
bool Painter::Covers(const Sprite& sprite, const Rect& rect, Color tint, float degrees, const Rect& area) {
  // Uses the angle as DrawSprite will draw it: with baked looks 0.4 degrees rounds to 0 and counts
  // as unturned.
  if (Byte(tint.a) != 255 || (bakeLooks_ ? WholeDegrees(degrees) != 0 : degrees != 0)) return false;
  SDL_Rect pixels = ToPixels(rect), covered = ToPixels(area);
  SDL_Rect both;
  if (!SDL_IntersectRect(&pixels, &covered, &both) || !SDL_RectEquals(&both, &covered)) return false;
  return SpriteTexture(sprite, rect).opaque;
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color tint, float degrees, bool flipX,
                         bool flipY) {
  // A sprite faded out shows nothing: skipping it spares its texture and, turned, its rotation.
  if (Byte(tint.a) == 0) return;
  SDL_Rect pixels = ToPixels(rect);
  if (bakeLooks_) {
    SpriteLook look{Bytes(tint), WholeDegrees(degrees), flipX, flipY};
    if (auto looking = LookingTexture(&sprite, pixels, look); looking.texture) {
      // A turned picture can differ in size from the rectangle, so its own size and its left and
      // top offsets place it.
      CopyWhole(target_, looking, {pixels.x - looking.left, pixels.y - looking.top, looking.width, looking.height});
      return;
    }
    degrees = static_cast<float>(look.degrees);  // this once the slow way, but turned as it will stay
  }
  auto texture = SpriteTexture(sprite, rect);
  if (!texture.texture) return;
  Tint(texture, tint);
  // Only an upright, unflipped copy can use the core rows, which are laid out for that position.
  if (degrees == 0 && !flipX && !flipY) {
    CopyWhole(target_, texture, pixels);
    return;
  }
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  // SDL turns clockwise on a y-down screen; the world turns counter-clockwise with y up.
  SDL_RenderCopyEx(target_, texture.texture, nullptr, &pixels, -degrees, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void Painter::DrawPart(const Sprite* sprite, const Rect& full, const Rect& shown, Color tint) {
  SDL_Rect whole = ToPixels(full);
  SDL_Rect part = ToPixels(shown);
  SDL_Rect visible;
  if (!SDL_IntersectRect(&whole, &part, &visible)) return;
  if (!sprite) {
    FillPixels(visible, tint);
    return;
  }
  // The texture is made at the full rectangle's size, so screen pixels map 1:1 to texture pixels.
  // With the whole at x 100 and 200 wide, showing 250 to 300 reads texture columns 150 to 199.
  SDL_Rect source{visible.x - whole.x, visible.y - whole.y, visible.w, visible.h};
  if (SDL_Texture* looking = LookingTexture(sprite, whole, {Bytes(tint)}).texture) {
    SDL_RenderCopy(target_, looking, &source, &visible);
    return;
  }
  auto texture = SpriteTexture(*sprite, full, Use::Part);
  if (!texture.texture) return;
  Tint(texture, tint);
  SDL_RenderCopy(target_, texture.texture, &source, &visible);
}

// Draws the slice as a fan of triangles around the centre. Its outer points lie on the rectangle's
// edge, and the corners passed are added so that the outline stays rectangular.
void Painter::DrawRadial(const Sprite* sprite, const Rect& rect, Color tint, float fraction, float startDegrees,
                         bool clockwise) {
  fraction = std::clamp(fraction, 0.f, 1.f);
  if (fraction <= 0 || rect.Width() <= 0 || rect.Height() <= 0) return;
  // Without a sprite or a white texture this is null, and SDL draws the triangles in their vertex
  // colours alone.
  SDL_Texture* texture = sprite ? SpriteTexture(*sprite, rect).texture : white_;
  if (sprite && !texture) return;
  if (!sprite && white_) Tint(white_, true, {1, 1, 1, 1});  // the slice's vertices carry the colour
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);  // the slice's edges blend

  // The slice's outline: centre, then the edge at the start, every corner passed, the edge at the end.
  const float start = startDegrees * kPi / 180;
  const float sweep = fraction * 2 * kPi;
  const float direction = clockwise ? -1.f : 1.f;
  float hw = rect.Width() / 2, hh = rect.Height() / 2;
  // The corners' angles from the centre: top right, top left, bottom left, bottom right.
  float corners[4] = {std::atan2(hh, hw), std::atan2(hh, -hw), std::atan2(-hh, -hw), std::atan2(-hh, hw)};
  float steps[6];
  int count = 0;
  steps[count++] = 0;
  for (float corner : corners) {
    // How far the corner lies from the start in the direction of the sweep, wrapped into one turn.
    // On a square, clockwise from 90 degrees, the top right corner at 45 is 45 along, so a quarter
    // fill has steps 0, 45 and 90. Corners at or beyond either end are left out.
    float along = std::fmod(direction * (corner - start), 2 * kPi);
    if (along < 0) along += 2 * kPi;
    if (along <= 0 || along >= sweep) continue;
    int at = count++;
    // Needs no bounds test: steps[0] is 0 and `along` is positive, so the shifting stops there.
    for (; steps[at - 1] > along; --at) steps[at] = steps[at - 1];  // keep them in sweep order
    steps[at] = along;
  }
  steps[count++] = sweep;

  SDL_Color color{Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a)};
  auto vertex = [&](Vec2 p) {
    // Texture coordinates run down from the top, hence the 1 minus for y.
    return SDL_Vertex{ToSdl(p), color, {(p.x - rect.min.x) / rect.Width(), 1 - (p.y - rect.min.y) / rect.Height()}};
  };
  // At most four corners and two ends make six edge points: seven vertices with the centre, and
  // five triangles or 15 indices.
  SDL_Vertex vertices[7];
  vertices[0] = vertex(rect.Center());
  for (int i = 0; i < count; ++i) vertices[i + 1] = vertex(EdgePoint(rect, start + direction * steps[i]));
  int indices[15];
  int indexCount = 0;
  for (int i = 1; i < count; ++i) {
    indices[indexCount++] = 0;
    indices[indexCount++] = i;
    indices[indexCount++] = i + 1;
  }
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);  // a plain slice blends by its vertices' alpha
  SDL_RenderGeometry(target_, texture, vertices, count + 1, indices, indexCount);
}

// Measures through the same cache and style that DrawText uses, so the size matches what is drawn;
// text with no rendering measures zero.
Vec2 Painter::TextSize(std::string_view text, const TextStyle& style) {
  const TextTextures::Rendered* rendered = texts_.Get(text, style);
  return rendered ? Vec2{static_cast<float>(rendered->width), static_cast<float>(rendered->height)} : Vec2{};
}

void Painter::DrawText(std::string_view text, const TextStyle& style, const Rect& rect, BoxAlign horizontal,
                       BoxAlign vertical) {
  const TextTextures::Rendered* rendered = texts_.Get(text, style);
  if (!rendered) return;
  // Start is the left or the bottom. With a room of 200 and a size of 80, the offsets are 0, 60
  // and 120; text larger than the room spills over both sides when centred and past the start when
  // at the end.
  auto place = [](BoxAlign align, float from, float room, float size) {
    switch (align) {
      case BoxAlign::Start: return from;
      case BoxAlign::Center: return from + (room - size) / 2;
      case BoxAlign::End: return from + room - size;
    }
    return from;
  };
  float x = place(horizontal, rect.min.x, rect.Width(), static_cast<float>(rendered->width));
  float y = place(vertical, rect.min.y, rect.Height(), static_cast<float>(rendered->height));
  int left = static_cast<int>(std::lround(x));
  // y is the text's bottom edge, so its height is added before flipping to get SDL's top.
  int top = static_cast<int>(std::lround(kCanvasHeight - (y + rendered->height)));
  SDL_Rect pixels{left, top, rendered->width, rendered->height};
  // The style's alpha is applied here, at the copy, and set each time because the texture keeps
  // its last value.
  SDL_SetTextureAlphaMod(rendered->texture, Byte(style.color.a));
  SDL_RenderCopy(target_, rendered->texture, nullptr, &pixels);
}

void Painter::EndFrame() {
  sprites_.EndFrame();
  texts_.EndFrame();
}

}  // namespace ll
