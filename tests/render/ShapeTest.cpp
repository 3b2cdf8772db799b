// Procedural sprite shapes: where they are filled, where they are empty, at any drawn size.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/sprite/Sprite.h"

namespace {

using ll::ShapeKind;

// Draws sprites from hand-written shape descriptions and reads the bitmaps back pixel by pixel.
// Cases() pairs each shape and drawn size with probe points, and the first test walks that table,
// judging a probe by its alpha and by its red and blue bytes. The other tests build their own
// sprites to count partly covered edge pixels, compare a bitmap with its mirror images and check
// sizes in world units. Only constant data is shared, so the tests may run in any order.
enum class Expect { Empty, Fill, Outline };

// The point is in the drawn bitmap, not in the shape's own size, so it must lie inside the width
// and height of its case.
struct PixelCheck {
  int x, y;  // bitmap pixels, y down
  Expect expect;
};

// The shape carries its own size; where width and height differ from it, the case tests scaling.
struct ShapeCase {
  const char* what;
  ll::ShapeDescription shape;
  int width, height;  // drawn size
  std::vector<PixelCheck> checks;
};

// Fill and outline swap red and blue at full alpha, so two bytes are enough to tell them apart.
const ll::Color kFill{1, 0, 0, 1};
const ll::Color kLine{0, 0, 1, 1};

// The outline is the last parameter but goes in ahead of the corner radius and thickness, in the
// order of the description's members.
ll::ShapeDescription Shape(ShapeKind kind, ll::Vec2 size, float cornerRadius = 0, float thickness = 0,
                           float outline = 0) {
  return {kind, size, kFill, {outline, kLine}, cornerRadius, thickness};
}

// Probes follow from the geometry. In the ring of radius 50 and thickness 10, (50, 4) is 46 from
// the centre and filled, while (50, 20) is 30 from it and empty. The 50-pixel rect with a 5-pixel
// outline is drawn at 100, so its outline is 10 wide: x = 5 hits it, x = 15 the fill.
const std::vector<ShapeCase>& Cases() {
  static const std::vector<ShapeCase> cases = {
      {"circle", Shape(ShapeKind::circle, {100, 100}), 100, 100,
       {{50, 50, Expect::Fill}, {2, 2, Expect::Empty}, {97, 2, Expect::Empty}, {50, 2, Expect::Fill}, {97, 50, Expect::Fill}}},
      {"circle drawn smaller", Shape(ShapeKind::circle, {100, 100}), 40, 40,
       {{20, 20, Expect::Fill}, {1, 1, Expect::Empty}, {38, 38, Expect::Empty}}},
      {"circle stretched to an ellipse", Shape(ShapeKind::circle, {200, 100}), 200, 100,
       {{100, 50, Expect::Fill}, {195, 50, Expect::Fill}, {190, 8, Expect::Empty}}},
      {"ring", Shape(ShapeKind::ring, {100, 100}, 0, 10), 100, 100,
       {{50, 50, Expect::Empty}, {50, 4, Expect::Fill}, {50, 20, Expect::Empty}, {2, 2, Expect::Empty}}},
      {"rect", Shape(ShapeKind::rect, {100, 60}), 100, 60,
       {{0, 0, Expect::Fill}, {99, 59, Expect::Fill}, {50, 30, Expect::Fill}}},
      {"rounded rect", Shape(ShapeKind::roundedRect, {100, 60}, 20), 100, 60,
       {{1, 1, Expect::Empty}, {98, 58, Expect::Empty}, {50, 1, Expect::Fill}, {1, 30, Expect::Fill}}},
      {"triangle", Shape(ShapeKind::triangle, {100, 100}), 100, 100,
       {{2, 2, Expect::Empty}, {97, 2, Expect::Empty}, {50, 6, Expect::Fill}, {5, 95, Expect::Fill}, {50, 50, Expect::Fill}}},
      {"outlined circle", Shape(ShapeKind::circle, {100, 100}, 0, 0, 8), 100, 100,
       {{50, 50, Expect::Fill}, {50, 4, Expect::Outline}, {50, 20, Expect::Fill}, {2, 2, Expect::Empty}}},
      {"outline scales with the drawn size", Shape(ShapeKind::rect, {50, 50}, 0, 0, 5), 100, 100,
       {{5, 50, Expect::Outline}, {15, 50, Expect::Fill}}},
  };
  return cases;
}

// Expects four bytes in the order red, green, blue, alpha. The mirror test compares this exact
// text, so a change of format must be made there too.
std::string Describe(const std::uint8_t* p) {
  return "rgba(" + std::to_string(p[0]) + ", " + std::to_string(p[1]) + ", " + std::to_string(p[2]) + ", " +
         std::to_string(p[3]) + ")";
}

TEST(RenderShapes, FilledAndEmptyWhereTheShapeSays) {
  for (auto& c : Cases()) {
    ll::Sprite sprite = ll::Sprite::FromShape(c.shape);
    ll::Bitmap bitmap = sprite.Rasterise(c.width, c.height);
    // A bitmap of another size would put the probes in the wrong places, so the test stops here.
    ASSERT_EQ(bitmap.width, c.width) << c.what;
    ASSERT_EQ(bitmap.height, c.height) << c.what;
    for (auto& check : c.checks) {
      const std::uint8_t* p = bitmap.Pixel(check.x, check.y);
      std::string where = std::string(c.what) + " at (" + std::to_string(check.x) + ", " + std::to_string(check.y) +
                          "): " + Describe(p);
      switch (check.expect) {
        // The limits 30 and 225 leave some slack for smoothed edges. Colour is not looked at where
        // nearly nothing is drawn.
        case Expect::Empty: EXPECT_LT(p[3], 30) << where; break;
        case Expect::Fill:
          EXPECT_GT(p[3], 225) << where;
          EXPECT_TRUE(p[0] > 225 && p[2] < 30) << where;
          break;
        case Expect::Outline:
          EXPECT_GT(p[3], 225) << where;
          EXPECT_TRUE(p[2] > 225 && p[0] < 30) << where;
          break;
      }
    }
  }
}

TEST(RenderShapes, EdgesAreAntiAliased) {
  ll::Bitmap bitmap = ll::Sprite::FromShape(Shape(ShapeKind::circle, {64, 64})).Rasterise(64, 64);
  int partial = 0;
  for (int y = 0; y < bitmap.height; ++y)
    for (int x = 0; x < bitmap.width; ++x) partial += bitmap.Pixel(x, y)[3] > 0 && bitmap.Pixel(x, y)[3] < 255;
  // A hard-edged disc has none; a smoothed one has a partial pixel or more on each edge row.
  EXPECT_GT(partial, 64);
}

// A box is drawn in runs along each row: seen in a mirror, either way, it is the same picture,
// and everything well inside its outline is exactly the fill.
TEST(RenderShapes, ABoxIsWholeAndTheSameInAMirror) {
  struct Case {
    const char* what;
    ll::ShapeDescription shape;
    int width, height;
    int margin;  // pixels in from each side where only the fill shows
  };
  for (const Case& c : {Case{"outlined rounded rect", Shape(ShapeKind::roundedRect, {100, 60}, 20, 0, 4), 100, 60, 26},
                        Case{"the same drawn twice as large", Shape(ShapeKind::roundedRect, {100, 60}, 20, 0, 4), 200, 120, 50},
                        Case{"outlined rect", Shape(ShapeKind::rect, {50, 50}, 0, 0, 5), 100, 100, 12},
                        Case{"plain rect", Shape(ShapeKind::rect, {40, 30}), 40, 30, 0}}) {
    ll::Bitmap bitmap = ll::Sprite::FromShape(c.shape).Rasterise(c.width, c.height);
    // Counting gives one failure for a case instead of one for each pixel. An unlike pair is
    // counted from both its ends, which does no harm since only zero passes.
    int unlike = 0, notFill = 0;
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        const std::uint8_t* p = bitmap.Pixel(x, y);
        for (const std::uint8_t* q : {bitmap.Pixel(c.width - 1 - x, y), bitmap.Pixel(x, c.height - 1 - y)})
          unlike += !std::equal(p, p + 4, q);
        // The margin clears corner and outline together: 20 + 4 = 24 is under 26, and drawn twice
        // as large 48 is under 50. With margin 0 even the border pixels must be pure fill.
        bool inner = x >= c.margin && x < c.width - c.margin && y >= c.margin && y < c.height - c.margin;
        notFill += inner && Describe(p) != "rgba(255, 0, 0, 255)";
      }
    EXPECT_EQ(unlike, 0) << c.what;
    EXPECT_EQ(notFill, 0) << c.what;
  }
}

TEST(RenderShapes, WorldSizeComesFromPixelsPerUnit) {
  // At 50 pixels to a unit, 150 × 50 pixels make 3 × 1 units, while Width and Height stay in
  // pixels.
  ll::Sprite sprite = ll::Sprite::FromShape(Shape(ShapeKind::rect, {150, 50}), 50);
  EXPECT_EQ(sprite.Width(), 150);
  EXPECT_EQ(sprite.Height(), 50);
  EXPECT_FLOAT_EQ(sprite.WorldSize().x, 3);
  EXPECT_FLOAT_EQ(sprite.WorldSize().y, 1);
}

}  // namespace
