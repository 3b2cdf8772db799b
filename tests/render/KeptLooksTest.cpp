// The software renderer keeps tinted, translucent, turned and mirrored sprites, and translucent
// fills, as ready pixels from their second frame on: what it draws then must be what it drew the
// slow way in the first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/OffscreenBackend.h"
#include "platform/render/Renderer.h"
#include "tests/render/RenderSupport.h"

namespace {

std::string Drawn(const std::string& name, const std::string& at, const std::string& fields, const std::string& more = "") {
  return R"({"name": ")" + name + R"(", "position": )" + at + more +
         R"(, "components": [{"type": "SpriteRenderer", "sprite": "sprites/box", )" + fields + "}]}";
}

std::string Scene() {
  return R"({"kind": "Scene", "objects": [
    {"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 9.6,
     "backgroundColor": [0, 0.25, 0.5, 1]}]},
    )" + Drawn("Plain", "[-3, 6, 0]", R"("sortingOrder": 1)") + "," +
         Drawn("Tinted", "[-1, 6, 0]", R"("color": [1, 0.5, 0.2, 1])") + "," +
         Drawn("Translucent", "[1, 6, 0]", R"("color": [0.2, 1, 0.6, 0.5])") + "," +
         Drawn("Mirrored", "[3, 6, 0]", R"("color": [1, 0, 1, 0.8])", R"(, "scale": [-1, 1, 1])") + "," +
         Drawn("Turned", "[-2, 2, 0]", R"("color": [1, 1, 0, 1])", R"(, "rotation": 30)") + "," +
         Drawn("TurnedOver", "[2, 2, 0]", R"("color": [0, 1, 1, 0.7])", R"(, "rotation": -100, "scale": [1, -1, 1])") + R"(,
    {"name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}, "children": [
      {"name": "Veil", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [700, 300],
       "anchoredPosition": [190, 300]}, "components": [{"type": "Image", "color": [0, 0, 0, 0.4]}]}]}]})";
}

// The canvas pixels of a back end's last frame, as RGBA bytes.
std::vector<std::uint8_t> Pixels(ll::OffscreenBackend& backend, const test::TempDir& dir, const char* name) {
  auto file = dir.Path() / name;

  EXPECT_TRUE(backend.SavePng(file)) << backend.Problem();
  test::Picture picture(file);
  std::vector<std::uint8_t> rgb;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      test::Rgb c = picture.At(x, y);
      rgb.insert(rgb.end(), {static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g), static_cast<std::uint8_t>(c.b)});
    }
  return rgb;
}

std::unique_ptr<ll::ContentDb> Boxes(const test::TempDir& dir) {
  ll::ContentErrors errors;
  auto db = test::LoadFiles(dir,
                            {{"sprites/box.json", R"({"kind": "Sprite", "shape": "roundedRect", "size": [150, 100],
                               "cornerRadius": 20, "color": [1, 1, 1, 1], "outline": {"width": 6, "color": [0.1, 0.1, 0.1, 1]}})"},
                             {"scenes/Fixture.json", Scene()}},
                            errors);
  EXPECT_FALSE(errors.HasErrors()) << test::Listed(errors);
  return db;
}

// A box's middle rows, opaque from edge to edge, are copied apart from its rounded top and bottom:
// down its middle column every row shows once, in its place, plain or faded.
TEST(RenderKeptLooks, ARoundedBoxIsDrawnWholeRowByRow) {
  test::TempDir dir;
  auto db = Boxes(dir);
  auto world = test::ShowFixture(*db);
  auto picture = test::Screenshot(*world, dir);
  ASSERT_TRUE(picture);
  struct Case {
    const char* what;
    int x;  // the box's middle column; its rows are 1510 to 1609
    test::Rgb inside;
  };
  for (auto c : {Case{"plain", 240, {255, 255, 255}}, Case{"faded by half", 640, {25, 159, 140}}}) {
    std::string column;
    for (int y = 1505; y < 1615; ++y) {
      test::Rgb p = picture->At(c.x, y);
      column += test::Near(p, c.inside, 2) ? 'i' : test::Near(p, test::colors::kBackground, 2) ? '.' : 'o';
    }
    EXPECT_EQ(column, std::string(5, '.') + std::string(6, 'o') + std::string(88, 'i') + std::string(6, 'o') + std::string(5, '.'))
        << c.what;
  }
}

TEST(RenderKeptLooks, DrawTheSamePixelsAsTheFirstFrameDid) {
  test::TempDir dir;
  auto db = Boxes(dir);
  auto world = test::ShowFixture(*db);
  auto& renderer = world->Get<ll::Renderer>();

  ll::OffscreenBackend first;
  ASSERT_EQ(renderer.DrawOnce(first), "");  // a painter of its own: every look the slow way
  std::vector<std::uint8_t> slow = Pixels(first, dir, "slow.png");

  ll::OffscreenBackend kept;
  ASSERT_EQ(renderer.Attach(&kept), "");
  for (int i = 0; i < 3; ++i) world->Step(1.0 / 60);
  std::vector<std::uint8_t> fast = Pixels(kept, dir, "kept.png");
  renderer.Attach(nullptr);

  // Only blending rounds a little differently on the two paths: a wrong tint, turn or mirror, or a
  // copy a pixel over, would show.
  ASSERT_EQ(slow.size(), fast.size());
  std::size_t off = 0;
  for (std::size_t i = 0; i < slow.size(); ++i) off += std::abs(slow[i] - fast[i]) > 2;
  EXPECT_EQ(off, 0u);
}

}  // namespace
