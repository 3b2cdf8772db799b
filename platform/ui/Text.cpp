/*
 * Maps alignments to fractions and changes a label's text, tracing real changes only.
 */
#include "platform/ui/Text.h"

#include "platform/core/World.h"

namespace ll {

float HorizontalFraction(TextAlignment alignment) { return static_cast<float>(static_cast<int>(alignment) % 3) * 0.5f; }

// Rows run downward: LowerCenter is 7, 7 / 3 is row 2, and 1 - 2 * 0.5 gives 0.
float VerticalFraction(TextAlignment alignment) { return 1 - static_cast<float>(static_cast<int>(alignment) / 3) * 0.5f; }

void Text::SetText(std::string value) {
  if (value == text) return;
  text = std::move(value);
  Trace& trace = GetWorld().GetTrace();
  if (trace.Enabled()) trace.Emit("label", {{"object", Object().Path()}, {"text", text}});
}

}  // namespace ll
