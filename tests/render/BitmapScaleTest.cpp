// Resampling PNG sprites to the size they are drawn at: the same pixels on every build.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/sprite/BitmapScale.h"

namespace {

using Rgba = std::array<int, 4>;

// Builds a picture one pixel high. Channels are given as ints and narrowed to bytes, so they must
// lie in 0 to 255.
ll::Bitmap Row(const std::vector<Rgba>& pixels) {
  ll::Bitmap b(static_cast<int>(pixels.size()), 1);
  for (int x = 0; x < b.width; ++x)
    for (int c = 0; c < 4; ++c) b.Pixel(x, 0)[c] = static_cast<std::uint8_t>(pixels[x][c]);
  return b;
}

// Returns the channels as ints, so a failed comparison prints numbers and not characters.
Rgba At(const ll::Bitmap& b, int x, int y) {
  const std::uint8_t* p = b.Pixel(x, y);
  return {p[0], p[1], p[2], p[3]};
}

TEST(BitmapScale, KeepsColoursWhereTheyAreAndBlendsBetween) {
  ll::Bitmap redGreen = Row({{255, 0, 0, 255}, {0, 255, 0, 255}});
  // The outermost target pixels lie beyond the centres of the two source pixels, so they keep the
  // pure end colours with nothing to blend towards.
  ll::Bitmap wide = ll::ScaleBitmap(redGreen, 8, 4);
  ASSERT_EQ(wide.width, 8);
  ASSERT_EQ(wide.height, 4);
  for (int y = 0; y < 4; ++y) {
    EXPECT_EQ(At(wide, 0, y), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(At(wide, 7, y), (Rgba{0, 255, 0, 255}));
    for (int x = 1; x < 8; ++x) EXPECT_LE(At(wide, x, y)[0], At(wide, x - 1, y)[0]) << "red fades left to right";
  }
  // Shrinking to one pixel averages both: 255 / 2 is 127.5, which rounds up to 128.
  EXPECT_EQ(At(ll::ScaleBitmap(redGreen, 1, 1), 0, 0), (Rgba{128, 128, 0, 255}));
}

TEST(BitmapScale, TransparentPixelsLendNoColour) {
  ll::Bitmap edge = Row({{255, 0, 0, 255}, {0, 0, 255, 0}});
  ll::Bitmap wide = ll::ScaleBitmap(edge, 6, 1);
  for (int x = 0; x < 6; ++x) {
    Rgba p = At(wide, x, 0);
    if (p[3] > 0) {
      // Alpha is masked out on both sides, so only colour is compared. Blending without weighting
      // by alpha would let the invisible blue tint the half-transparent pixels.
      EXPECT_EQ((Rgba{p[0], p[1], p[2], 0}), (Rgba{255, 0, 0, 0})) << "pixel " << x;
    }
  }
  EXPECT_EQ(At(wide, 5, 0)[3], 0);
  EXPECT_GT(At(wide, 2, 0)[3], At(wide, 3, 0)[3]);
}

TEST(BitmapScale, SameSizeIsACopyAndNothingStaysNothing) {
  ll::Bitmap picture = Row({{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}});
  EXPECT_EQ(ll::ScaleBitmap(picture, 3, 1).rgba, picture.rgba);
  // An empty source still yields the requested size, filled with transparent black: 3 x 2 pixels
  // of 4 bytes, 24 zeros.
  ll::Bitmap fromEmpty = ll::ScaleBitmap(ll::Bitmap(), 3, 2);
  EXPECT_EQ(fromEmpty.rgba, std::vector<std::uint8_t>(3 * 2 * 4, 0));
}

}  // namespace
