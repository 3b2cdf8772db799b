/*
 * Turns label text into SDL textures through SDL_ttf and keeps them for reuse. Get looks a label
 * up by its text and style; on a miss Render draws it with a cached font, lays it over a rim if it
 * has an outline, and uploads it. Entries are stamped with the frame counter that EndFrame
 * advances, which is how idle labels are found and destroyed. A problem met in the constructor
 * makes Get return null from then on.
 */
#include "platform/render/TextTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/render/TargetKind.h"

namespace ll {

namespace {

constexpr std::int64_t kKeepFrames = 120;
constexpr int kLargestFont = 400;

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(RoundToInt(std::clamp(v, 0.f, 1.f) * 255)); }

// Alpha is left out, so labels that differ only in alpha share one texture. Red 1, green 0, blue
// 0.2 gives 0xFF0033.
std::uint32_t PackRgb(const Color& c) { return Byte(c.r) << 16 | Byte(c.g) << 8 | Byte(c.b); }

int TtfAlign(LineAlign align) {
  switch (align) {
    case LineAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case LineAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
    case LineAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

TextTextures::TextTextures(SDL_Renderer* target, FontFiles fonts)
    : target_(target), gpu_(KindOf(target) == TargetKind::Gpu), files_(std::move(fonts)) {
  if (TTF_Init() != 0) {
    problem_ = std::string("cannot start the font library: ") + TTF_GetError();
    return;
  }
  started_ = true;
  // Open both now, so that a missing font stops the start instead of blanking labels later.
  for (bool bold : {false, true})
    if (!Font(16, bold)) {
      problem_ = "cannot open the font " + (bold ? files_.bold : files_.regular) + ": " + TTF_GetError();
      return;
    }
}

TextTextures::~TextTextures() {
  for (auto& [key, entry] : entries_)
    if (entry.rendered.texture) SDL_DestroyTexture(entry.rendered.texture);
  // Fonts have to be closed while the library is still running, so before TTF_Quit.
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  if (started_) TTF_Quit();
}

TTF_Font* TextTextures::Font(int size, bool bold) {
  size = std::clamp(size, 1, kLargestFont);
  // A font that fails to open is kept as null, so its file is not tried again.
  auto [it, added] = fonts_.try_emplace({size, bold}, nullptr);
  if (added) it->second = TTF_OpenFont((bold ? files_.bold : files_.regular).c_str(), size);
  return it->second;
}

namespace {

// The glyphs drawn again, thickened by the outline's width, under the text: the rim shows round
// every glyph.
// A label wraps at the same words either way, since the rim adds the same to every line's width.
SDL_Surface* UnderRim(TTF_Font* font, const std::string& text, SDL_Surface* glyphs, const TextStyle& style) {
  SDL_Color color{Byte(style.outlineColor.r), Byte(style.outlineColor.g), Byte(style.outlineColor.b), 255};
  int wrap = std::max(style.wrapWidth, 0);
  TTF_SetFontOutline(font, style.outline);
  // The rim adds its width on both sides: a wrap of 200 with an outline of 3 becomes 206. 0 has to
  // stay 0, or an unwrapped label would wrap at 6 pixels.
  SDL_Surface* rim =
      TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color, static_cast<Uint32>(wrap ? wrap + 2 * style.outline : 0));
  // The font is cached and shared, so an outline left on would thicken the next label drawn with
  // it.
  TTF_SetFontOutline(font, 0);
  // Without a rim the label is shown plain; either way the caller gets one surface to free.
  if (!rim) return glyphs;
  SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
  SDL_Rect at{style.outline, style.outline, glyphs->w, glyphs->h};
  SDL_BlitSurface(glyphs, nullptr, rim, &at);
  SDL_FreeSurface(glyphs);
  return rim;
}

}  // namespace

TextTextures::Rendered TextTextures::Render(std::string_view text, const TextStyle& style) {
  TTF_Font* font = Font(style.size, style.bold);
  if (!font) return {};
  // The alignment stays set on the cached font, so each label sets its own.
  TTF_SetFontWrappedAlign(font, TtfAlign(style.align));
  SDL_Color color{Byte(style.color.r), Byte(style.color.g), Byte(style.color.b), 255};
  std::string terminated(text);
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended_Wrapped(font, terminated.c_str(), color, static_cast<Uint32>(std::max(style.wrapWidth, 0)));
  if (!surface) return {};
  if (style.outline > 0) surface = UnderRim(font, terminated, surface, style);
  if (gpu_) {
    // In the sprites' byte order: the GPU then shades both alike (a software GL sets up each way
    // of shading at its first use, a tenth of the page's first frame).
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return {};
    surface = rgba;
  }
  Rendered rendered{SDL_CreateTextureFromSurface(target_, surface), surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (rendered.texture) SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);
  return rendered;
}

const TextTextures::Rendered* TextTextures::Get(std::string_view text, const TextStyle& style) {
  if (text.empty() || !problem_.empty()) return nullptr;
  KeyView view{text,          style.size,           style.wrapWidth, static_cast<int>(style.align), style.outline,
               PackRgb(style.color), PackRgb(style.outlineColor), style.bold};
  // The view compares directly with stored keys, so a hit copies no text.
  auto it = entries_.find(view);
  if (it == entries_.end())
    it = entries_
             .emplace(Key{std::string(text), view.size, view.wrapWidth, view.align, view.outline, view.rgb,
                          view.outlineRgb, view.bold},
                      Entry{Render(text, style), 0})
             .first;
  it->second.lastUsed = frame_;
  return it->second.rendered.texture ? &it->second.rendered : nullptr;
}

void TextTextures::EndFrame() {
  ++frame_;
  if (frame_ % kKeepFrames != 0) return;
  // Sweeps run at multiples of 120: a label last used in frame 1 survives the one at 120 (119
  // frames idle) and goes at 240.
  std::erase_if(entries_, [this](auto& item) {
    if (frame_ - item.second.lastUsed < kKeepFrames) return false;
    if (item.second.rendered.texture) SDL_DestroyTexture(item.second.rendered.texture);
    return true;
  });
}

}  // namespace ll
