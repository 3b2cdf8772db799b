#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace ll {

/// The font files labels are drawn with.
struct FontFiles {
  std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

/// How the lines of a wrapped label line up with each other.
enum class LineAlign { Left, Center, Right };

/// What a label looks like, apart from its text.
struct TextStyle {
  int size = 32;      // pixels
  bool bold = false;
  Color color;        // its alpha is applied when drawing, not baked in
  int wrapWidth = 0;  // pixels; 0 keeps the text on its authored lines
  LineAlign align = LineAlign::Left;
  int outline = 0;     // pixels of rim round the glyphs; 0 for none
  Color outlineColor;  // its alpha, like the text's, is applied when drawing
};

/// Labels rendered once per distinct text and style and kept while they are drawn.
class TextTextures {
 public:
  struct Rendered {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };

  TextTextures(SDL_Renderer* target, FontFiles fonts);
  ~TextTextures();
  TextTextures(const TextTextures&) = delete;
  TextTextures& operator=(const TextTextures&) = delete;

  /// Empty when both fonts open; else what is missing.
  const std::string& Problem() const { return problem_; }
  /// The label's texture, rendered on first use; nullptr for empty text or when the fonts are missing.
  const Rendered* Get(std::string_view text, const TextStyle& style);
  /// Forgets labels that have not been drawn for a while (a score that changes); call once per frame.
  void EndFrame();

 private:
  struct Key {
    std::string text;
    int size, wrapWidth, align, outline;
    std::uint32_t rgb, outlineRgb;
    bool bold;
  };
  struct KeyView {
    std::string_view text;
    int size, wrapWidth, align, outline;
    std::uint32_t rgb, outlineRgb;
    bool bold;
  };
  struct KeyLess {
    using is_transparent = void;
    template <class K>
    static auto Tie(const K& k) {
      return std::tuple<std::string_view, int, int, int, int, std::uint32_t, std::uint32_t, bool>(
          k.text, k.size, k.wrapWidth, k.align, k.outline, k.rgb, k.outlineRgb, k.bold);
    }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return Tie(a) < Tie(b);
    }
  };
  struct Entry {
    Rendered rendered;
    std::int64_t lastUsed;
  };

  TTF_Font* Font(int size, bool bold);
  Rendered Render(std::string_view text, const TextStyle& style);

  SDL_Renderer* target_;
  bool gpu_;
  FontFiles files_;
  std::string problem_;
  bool started_ = false;  // the font library, which counts its starts
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::map<Key, Entry, KeyLess> entries_;
  std::int64_t frame_ = 0;
};

}  // namespace ll
