#pragma once
// A bitmap's pixels as a renderer would copy them tinted, and what of them is opaque: worked out
// once, so that each frame only copies.
#include <array>
#include <cstdint>

#include "platform/sprite/Bitmap.h"

namespace ll {

/// Multiplies every pixel by the tint, channel by channel (c × t / 255, rounded down, alpha too):
/// what a renderer's colour and alpha modulation does to the pixels it copies, done once.
void TintBitmap(Bitmap& bitmap, std::array<std::uint8_t, 4> tint);
/// Whether every pixel is fully opaque: nothing under the picture would show through it.
bool IsOpaque(const Bitmap& bitmap);

/// Rows `first` to `last` (not included), opaque from edge to edge.
struct RowSpan {
  int first = 0, last = 0;
};
/// The longest run of rows that are opaque from edge to edge (empty when there is none).
RowSpan OpaqueRows(const Bitmap& bitmap);

}  // namespace ll
