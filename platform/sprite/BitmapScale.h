#pragma once
#include "platform/sprite/Bitmap.h"

namespace ll {

/// The picture resampled to width × height by bilinear filtering, blended with premultiplied
/// alpha so that transparent pixels lend no colour to their neighbours. Plain code rather than a
/// library call, so that every build draws a sprite with the same pixels.
Bitmap ScaleBitmap(const Bitmap& from, int width, int height);

}  // namespace ll
