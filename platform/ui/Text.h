#pragma once
#include <string>

#include "platform/content/Codec.h"
#include "platform/core/Component.h"
#include "platform/core/Visual.h"

namespace ll {

/// Where the lines of a label sit within its rectangle.
LL_ENUM(TextAlignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
        LowerCenter, LowerRight);

/// Horizontal place of the text: 0 left, 0.5 centre, 1 right.
float HorizontalFraction(TextAlignment alignment);
/// Vertical place of the text: 0 bottom, 0.5 middle, 1 top.
float VerticalFraction(TextAlignment alignment);

/// A rim of `width` pixels drawn round every glyph, so a label reads over any background.
struct TextOutline {
  int width = 0;
  Color color{0, 0, 0, 1};  // its alpha is the label's: the rim fades with the text

  static void Describe(Fields<TextOutline>& f) {
    LL_FIELD(f, width).AtLeast(0).AtMost(16);
    LL_FIELD(f, color);
  }
};

/// A text label drawn in its object's rectangle.
class Text : public Component, public Visual {
 public:
  /// Write it through SetText, which reports changes to the trace.
  std::string text;
  int fontSize = 40;  ///< canvas pixels
  Color color;
  TextAlignment alignment = TextAlignment::MiddleCenter;
  bool raycastTarget = false;  ///< whether presses can hit this label
  bool bold = false;
  TextOutline outline;

  static void Describe(Fields<Text>& f) {
    LL_FIELD(f, text);
    LL_FIELD(f, fontSize);
    LL_FIELD(f, color);
    LL_FIELD(f, alignment);
    LL_FIELD(f, raycastTarget);
    LL_FIELD(f, bold);
    LL_FIELD(f, outline);
  }

  /// Shows `value`; emits the trace event `label` only when the text changes.
  void SetText(std::string value);

  void SetAnimatedAlpha(float alpha) override { animatedAlpha_ = alpha; }
  /// The colour drawn this frame: `color` with the animated alpha applied.
  Color DrawnColor() const { return {color.r, color.g, color.b, color.a * animatedAlpha_}; }

 private:
  float animatedAlpha_ = 1;
};

}  // namespace ll
