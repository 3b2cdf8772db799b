// A world whose content is replaced draws the new content's sprites: a picture that changed with
// the edit shows changed from the first frame on, one that did not keeps its texture.
#include <gtest/gtest.h>

#include "platform/render/OffscreenBackend.h"
#include "platform/render/Renderer.h"
#include "tests/render/RenderSupport.h"

namespace {

// Two boxes side by side in the window's own cache of textures (a back end stays attached).
std::map<std::string, std::string> Boxes(const std::string& leftColor) {
  auto sprite = [](const std::string& color) {
    return R"({"kind": "Sprite", "shape": "rect", "size": [200, 200], "color": )" + color + "}";
  };
  auto drawn = [](const char* name, const char* x) {
    return R"({"name": ")" + std::string(name) + R"(", "position": [)" + x +
           R"(, 0, 0], "components": [{"type": "SpriteRenderer", "sprite": "sprites/)" + name + R"("}]})";
  };
  return {{"sprites/left.json", sprite(leftColor)},
          {"sprites/right.json", sprite("[0, 1, 0, 1]")},
          {"scenes/Fixture.json", R"({"kind": "Scene", "objects": [
             {"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 9.6}]},
             )" + drawn("left", "-3") + "," + drawn("right", "3") + "]}"}};
}

TEST(ReplacedContent, EditedSpritesDrawNewFromTheFirstFrameAndTheOthersAsBefore) {
  test::TempDir first, second, shots;
  ll::ContentErrors errors;
  auto before = test::LoadFiles(first, Boxes("[1, 0, 0, 1]"), errors);
  auto after = test::LoadFiles(second, Boxes("[0, 0, 1, 1]"), errors);
  ASSERT_FALSE(errors.HasErrors()) << test::Listed(errors);

  auto world = test::ShowFixture(*before);
  ll::OffscreenBackend backend;
  ASSERT_EQ(world->Get<ll::Renderer>().Attach(&backend), "");
  world->Step(1.0 / 60);
  world->ReplaceContent(after.get());
  before.reset();  // the next content may now take its addresses
  world->InstantiateScene("scenes/Fixture");
  world->Step(1.0 / 60);

  ASSERT_TRUE(backend.SavePng(shots.Path() / "after.png")) << backend.Problem();
  test::Picture picture(shots.Path() / "after.png");
  EXPECT_TRUE(test::Near(picture.At(540 - 300, 960), test::colors::kBlue)) << picture.At(540 - 300, 960);
  EXPECT_TRUE(test::Near(picture.At(540 + 300, 960), test::colors::kGreen)) << picture.At(540 + 300, 960);
  world->Get<ll::Renderer>().Attach(nullptr);
}

}  // namespace
