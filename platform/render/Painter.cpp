#include "platform/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Canvas.h"
#include "platform/sprite/Sprite.h"

namespace ll {

namespace {

constexpr int kLargestTexture = 4096;
constexpr float kPi = std::numbers::pi_v<float>;

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

// Canvas rectangles snap to whole pixels, so that a texture made at that size is copied 1:1.
SDL_Rect ToPixels(const Rect& r) {
  int left = static_cast<int>(std::lround(r.min.x));
  int right = static_cast<int>(std::lround(r.max.x));
  int top = static_cast<int>(std::lround(kCanvasHeight - r.max.y));
  int bottom = static_cast<int>(std::lround(kCanvasHeight - r.min.y));
  return {left, top, right - left, bottom - top};
}

SDL_FPoint ToSdl(Vec2 canvas) { return {canvas.x, kCanvasHeight - canvas.y}; }

void Tint(SDL_Texture* texture, Color tint) {
  SDL_SetTextureColorMod(texture, Byte(tint.r), Byte(tint.g), Byte(tint.b));
  SDL_SetTextureAlphaMod(texture, Byte(tint.a));
}

// Where the ray from the rectangle's centre at `radians` leaves the rectangle.
Vec2 EdgePoint(const Rect& r, float radians) {
  float hw = r.Width() / 2, hh = r.Height() / 2;
  float c = std::cos(radians), s = std::sin(radians);
  float t = std::min(std::abs(c) > 1e-6f ? hw / std::abs(c) : 1e30f, std::abs(s) > 1e-6f ? hh / std::abs(s) : 1e30f);
  Vec2 centre = r.Center();
  return {centre.x + c * t, centre.y + s * t};
}

}  // namespace

Painter::Painter(SDL_Renderer* target, FontFiles fonts)
    : target_(target), sprites_(target), texts_(target, std::move(fonts)) {}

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
  UseColor(color);
  SDL_RenderFillRect(target_, &pixels);
}

SDL_Texture* Painter::SpriteTexture(const Sprite& sprite, const Rect& rect) {
  SDL_Rect pixels = ToPixels(rect);
  if (pixels.w < 1 || pixels.h < 1 || pixels.w > kLargestTexture || pixels.h > kLargestTexture) return nullptr;
  return sprites_.Get(sprite, pixels.w, pixels.h);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color tint, float degrees, bool flipX,
                         bool flipY) {
  // A sprite faded out shows nothing: skipping it spares its texture and, turned, its rotation,
  // which the software renderer redoes at every draw.
  if (Byte(tint.a) == 0) return;
  SDL_Texture* texture = SpriteTexture(sprite, rect);
  if (!texture) return;
  Tint(texture, tint);
  SDL_Rect pixels = ToPixels(rect);
  if (degrees == 0 && !flipX && !flipY) {
    SDL_RenderCopy(target_, texture, nullptr, &pixels);
    return;
  }
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  // SDL turns clockwise on a y-down screen; the world turns counter-clockwise with y up.
  SDL_RenderCopyEx(target_, texture, nullptr, &pixels, -degrees, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void Painter::DrawPart(const Sprite* sprite, const Rect& full, const Rect& shown, Color tint) {
  SDL_Rect whole = ToPixels(full);
  SDL_Rect part = ToPixels(shown);
  SDL_Rect visible;
  if (!SDL_IntersectRect(&whole, &part, &visible)) return;
  if (!sprite) {
    UseColor(tint);
    SDL_RenderFillRect(target_, &visible);
    return;
  }
  SDL_Texture* texture = SpriteTexture(*sprite, full);
  if (!texture) return;
  Tint(texture, tint);
  SDL_Rect source{visible.x - whole.x, visible.y - whole.y, visible.w, visible.h};
  SDL_RenderCopy(target_, texture, &source, &visible);
}

void Painter::DrawRadial(const Sprite* sprite, const Rect& rect, Color tint, float fraction, float startDegrees,
                         bool clockwise) {
  fraction = std::clamp(fraction, 0.f, 1.f);
  if (fraction <= 0 || rect.Width() <= 0 || rect.Height() <= 0) return;
  SDL_Texture* texture = sprite ? SpriteTexture(*sprite, rect) : nullptr;
  if (sprite && !texture) return;

  // The slice's outline: centre, then the edge at the start, every corner passed, the edge at the end.
  const float start = startDegrees * kPi / 180;
  const float sweep = fraction * 2 * kPi;
  const float direction = clockwise ? -1.f : 1.f;
  float hw = rect.Width() / 2, hh = rect.Height() / 2;
  float corners[4] = {std::atan2(hh, hw), std::atan2(hh, -hw), std::atan2(-hh, -hw), std::atan2(-hh, hw)};
  float steps[6];
  int count = 0;
  steps[count++] = 0;
  for (float corner : corners) {
    float along = std::fmod(direction * (corner - start), 2 * kPi);
    if (along < 0) along += 2 * kPi;
    if (along <= 0 || along >= sweep) continue;
    int at = count++;
    for (; steps[at - 1] > along; --at) steps[at] = steps[at - 1];  // keep them in sweep order
    steps[at] = along;
  }
  steps[count++] = sweep;

  SDL_Color color{Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a)};
  auto vertex = [&](Vec2 p) {
    return SDL_Vertex{ToSdl(p), color, {(p.x - rect.min.x) / rect.Width(), 1 - (p.y - rect.min.y) / rect.Height()}};
  };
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

void Painter::DrawText(std::string_view text, const TextStyle& style, const Rect& rect, BoxAlign horizontal,
                       BoxAlign vertical) {
  const TextTextures::Rendered* rendered = texts_.Get(text, style);
  if (!rendered) return;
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
  int top = static_cast<int>(std::lround(kCanvasHeight - (y + rendered->height)));
  SDL_Rect pixels{left, top, rendered->width, rendered->height};
  SDL_SetTextureAlphaMod(rendered->texture, Byte(style.color.a));
  SDL_RenderCopy(target_, rendered->texture, nullptr, &pixels);
}

void Painter::EndFrame() {
  sprites_.EndFrame();
  texts_.EndFrame();
}

}  // namespace ll
