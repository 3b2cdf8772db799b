// Sprite files: PNGs below the content root and shape descriptions, and every way to get them wrong.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/content/TypeRegistry.h"
#include "platform/sprite/Sprite.h"
#include "tests/render/RenderSupport.h"

namespace {

// One faulty sprite file and the error it must give. The pointer is the place in the JSON, such as
// "/outline/color"; it is empty when the mistake belongs to the file as a whole, as when both a
// picture and a shape are given.
struct BadSprite {
  const char* what;
  std::string json;
  std::string pointer;
  std::string message;
};

// The fields are pasted in after a comma, so they must be at least one valid JSON member, with no
// comma at the end.
std::string SpriteJson(const std::string& fields) { return R"({"kind": "Sprite", )" + fields + "}"; }

// Limits are tried from just outside where that matters: a 40 × 20 box has room for a corner
// radius of 10, so 11 is refused, and a ring 40 across has a radius of 20, so a thickness of 30 is
// too much. Misspelt keys are deliberate, to show that an unknown key is reported and not skipped.
const std::vector<BadSprite>& BadCases() {
  static const std::vector<BadSprite> cases = {
      {"missing png", SpriteJson(R"("file": "sprites/none.png")"), "/file", "does not exist"},
      {"undecodable png", SpriteJson(R"("file": "sprites/junk.png")"), "/file", "not a readable PNG"},
      {"file and shape", SpriteJson(R"("file": "sprites/junk.png", "shape": "circle", "size": [4, 4])"), "", "not both"},
      {"neither file nor shape", SpriteJson(R"("pixelsPerUnit": 100)"), "", "neither"},
      {"unknown shape", SpriteJson(R"("shape": "hexagon", "size": [4, 4])"), "/shape", "unknown ShapeKind \"hexagon\""},
      {"shape without size", SpriteJson(R"("shape": "circle")"), "/size", "\"size\""},
      {"negative size", SpriteJson(R"("shape": "rect", "size": [-4, 4])"), "/size", "\"size\""},
      {"size not a list", SpriteJson(R"("shape": "rect", "size": "big")"), "/size", "expected a list"},
      {"colour above one", SpriteJson(R"("shape": "rect", "size": [4, 4], "color": [255, 0, 0])"), "/color", "0 to 1"},
      {"outline colour above one",
       SpriteJson(R"("shape": "rect", "size": [4, 4], "outline": {"width": 1, "color": [0, 2, 0]})"), "/outline/color",
       "0 to 1"},
      {"negative outline", SpriteJson(R"("shape": "rect", "size": [4, 4], "outline": {"width": -1})"), "/outline/width",
       "outline"},
      {"unknown outline key", SpriteJson(R"("shape": "rect", "size": [4, 4], "outline": {"widht": 1})"),
       "/outline/widht", "unknown field"},
      {"ring without thickness", SpriteJson(R"("shape": "ring", "size": [40, 40])"), "/thickness", "thickness"},
      {"ring thicker than its radius", SpriteJson(R"("shape": "ring", "size": [40, 40], "thickness": 30)"), "/thickness",
       "thickness"},
      {"corner radius too large", SpriteJson(R"("shape": "roundedRect", "size": [40, 20], "cornerRadius": 11)"),
       "/cornerRadius", "corner radius"},
      {"corner radius on a circle", SpriteJson(R"("shape": "circle", "size": [40, 20], "cornerRadius": 4)"),
       "/cornerRadius", "only a roundedRect"},
      {"thickness on a rect", SpriteJson(R"("shape": "rect", "size": [40, 20], "thickness": 4)"), "/thickness",
       "only a ring"},
      {"shape key on a png", SpriteJson(R"("file": "sprites/ok.png", "color": [1, 0, 0])"), "/color", "only a shape"},
      {"zero pixels per unit", SpriteJson(R"("shape": "rect", "size": [4, 4], "pixelsPerUnit": 0)"), "/pixelsPerUnit",
       "above 0"},
      {"misspelt key", SpriteJson(R"("shape": "rect", "size": [4, 4], "colour": [1, 0, 0])"), "/colour", "unknown field"},
  };
  return cases;
}

// A 2 × 1 PNG: a red pixel, then a half-transparent green one.
void WriteTinyPng(const std::filesystem::path& file) {
  // The picture is written before any content file, so its folder may not exist yet, and saving
  // does not create it.
  std::filesystem::create_directories(file.parent_path());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32);
  // This pixel format puts the bytes in the order red, green, blue, alpha on any machine, so the
  // eight bytes can be copied as they stand. With a single row there is no pitch to step over.
  auto* p = static_cast<Uint8*>(surface->pixels);
  const Uint8 pixels[8] = {255, 0, 0, 255, 0, 255, 0, 128};
  std::copy(pixels, pixels + 8, p);
  // A failed assertion leaves only this helper, not the test that called it; the test goes on and
  // its own checks fail after it.
  ASSERT_EQ(IMG_SavePNG(surface, file.string().c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(surface);
}

// The tiny PNG's sprite at 4 pixels a unit: its size, and its pixels drawn at its own size.
void ExpectTiny(const ll::Sprite& sprite) {
  EXPECT_EQ(sprite.Width(), 2);
  EXPECT_EQ(sprite.Height(), 1);
  // 2 pixels at 4 a unit are half a unit.
  EXPECT_FLOAT_EQ(sprite.WorldSize().x, 0.5f);
  // At its own size nothing is resampled, so the bytes must match exactly, the green pixel's alpha
  // of 128 included.
  ll::Bitmap same = sprite.Rasterise(2, 1);
  EXPECT_EQ(std::vector<std::uint8_t>(same.rgba.begin(), same.rgba.end()),
            (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 128}));
}

TEST(RenderSpriteFiles, EachMistakeIsReportedWhereItIs) {
  for (auto& c : BadCases()) {
    // Every case gets a directory of its own, so that no case sees the files of another.
    test::TempDir dir;
    // Both pictures must be there before loading: junk.png so that the error is about decoding and
    // not about a missing file, ok.png so that the case with a colour on a PNG has no other
    // mistake.
    dir.Write("sprites/junk.png", "this is not a picture");
    WriteTinyPng(dir.Path() / "sprites/ok.png");
    ll::ContentErrors errors;
    // Only the errors matter here, so the loaded content is dropped.
    test::LoadFiles(dir, {{"sprites/bad.json", c.json}}, errors);
    EXPECT_TRUE(test::HasError(errors, "sprites/bad.json", c.pointer, c.message))
        << c.what << ": expected " << c.pointer << " \"" << c.message << "\", got" << test::Listed(errors);
  }
}

TEST(RenderSpriteFiles, PngIsDecodedWithItsPixelsAndScale) {
  test::TempDir dir;
  WriteTinyPng(dir.Path() / "sprites/tiny.png");
  ll::ContentErrors errors;
  auto db = test::LoadFiles(
      dir, {{"sprites/tiny.json", R"({"kind": "Sprite", "file": "sprites/tiny.png", "pixelsPerUnit": 4})"}}, errors);
  // The message is built only when the assertion fails, so front() is never called on an empty
  // list.
  ASSERT_FALSE(errors.HasErrors()) << errors.All().front().ToString();
  auto* sprite = db->Get<ll::Sprite>("sprites/tiny");
  ASSERT_NE(sprite, nullptr);
  ExpectTiny(*sprite);
  // Drawn four times larger, the left end stays red and the right end green.
  ll::Bitmap large = sprite->Rasterise(8, 4);
  // Each source pixel covers four of the eight columns, and columns 0 and 7 are the farthest from
  // the seam, where the two may blend. The green end must stay above 200 although its alpha is
  // 128: the colour bytes are not dimmed by alpha.
  EXPECT_GT(large.Pixel(0, 2)[0], 200);
  EXPECT_LT(large.Pixel(0, 2)[1], 50);
  EXPECT_GT(large.Pixel(7, 2)[1], 200);
  EXPECT_LT(large.Pixel(7, 2)[0], 50);
}

// Loaded for a run that draws nothing, a PNG is read by its header and decoded when first drawn:
// the same pixels then; a body that cannot be decoded draws as nothing; a file that is no PNG at
// all is still an error at load.
TEST(RenderSpriteFiles, ARunThatDrawsNothingDecodesPicturesWhenFirstDrawn) {
  test::TempDir dir;
  WriteTinyPng(dir.Path() / "sprites/tiny.png");
  // Read as binary, so that no byte of the PNG is changed on the way.
  std::ifstream file(dir.Path() / "sprites/tiny.png", std::ios::binary);
  std::string png((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // A PNG's signature takes 8 bytes and its header chunk 25, so the first 40 bytes hold the whole
  // header and only the start of the next chunk.
  dir.Write("sprites/cut.png", png.substr(0, 40) + std::string(20, 'x'));  // its header, then garbage
  dir.Write("sprites/junk.png", "this is not a picture");
  // The first load writes the sprite files and decodes pictures at once. Its error for cut.png
  // proves that the body really cannot be decoded; without that, the silence of the second load
  // would show nothing.
  ll::ContentErrors written;
  test::LoadFiles(dir,
                  {{"sprites/tiny.json", R"({"kind": "Sprite", "file": "sprites/tiny.png", "pixelsPerUnit": 4})"},
                   {"sprites/cut.json", R"({"kind": "Sprite", "file": "sprites/cut.png"})"},
                   {"sprites/junk.json", R"({"kind": "Sprite", "file": "sprites/junk.png"})"}},
                  written);
  ASSERT_TRUE(test::HasError(written, "sprites/cut.json", "/file", "not a readable PNG")) << test::Listed(written);

  ll::ContentErrors errors;
  // The same directory is loaded again, now with decoding put off until a picture is drawn.
  auto db = ll::ContentDb::Load(dir.Path(), errors, ll::TypeRegistry::Global(), {.picturesWhenDrawn = true});
  EXPECT_TRUE(test::HasError(errors, "sprites/junk.json", "/file", "not a readable PNG")) << test::Listed(errors);
  // Exactly one error: junk.png fails by its header, while cut.png, whose header is sound, must
  // not be reported yet.
  EXPECT_EQ(errors.All().size(), 1u) << test::Listed(errors);
  const auto* tiny = db->Get<ll::Sprite>("sprites/tiny");
  const auto* cut = db->Get<ll::Sprite>("sprites/cut");
  ASSERT_TRUE(tiny && cut);
  ExpectTiny(*tiny);
  // The width is known from the header, before anything has tried to decode the body.
  EXPECT_EQ(cut->Width(), 2);
  ll::Bitmap nothing = cut->Rasterise(4, 2);
  // The size is checked as well because all_of is true for an empty range: a bitmap without pixels
  // would otherwise pass as a clear one.
  EXPECT_EQ(nothing.width, 4);
  EXPECT_TRUE(std::all_of(nothing.rgba.begin(), nothing.rgba.end(), [](std::uint8_t b) { return b == 0; }));
}

TEST(RenderSpriteFiles, ShapeFileBecomesItsShape) {
  test::TempDir dir;
  ll::ContentErrors errors;
  auto db = test::LoadFiles(
      dir,
      {{"sprites/ring.json",
        R"({"kind": "Sprite", "shape": "ring", "size": [60, 40], "thickness": 6, "color": [0, 1, 0, 1]})"}},
      errors);
  ASSERT_FALSE(errors.HasErrors()) << errors.All().front().ToString();
  auto* sprite = db->Get<ll::Sprite>("sprites/ring");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->Width(), 60);
  EXPECT_EQ(sprite->Height(), 40);
  ll::Bitmap bitmap = sprite->Rasterise(60, 40);
  // The ring is 60 × 40 with a band 6 thick. (30, 20) is its centre; (30, 2) is about 2 pixels
  // below the top edge, well within the band, where the file's green must show.
  EXPECT_EQ(bitmap.Pixel(30, 20)[3], 0);   // the hole
  EXPECT_GT(bitmap.Pixel(30, 2)[3], 225);  // the band
  EXPECT_GT(bitmap.Pixel(30, 2)[1], 225);
}

}  // namespace
