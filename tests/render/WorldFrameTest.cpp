// What the offscreen back end draws of the world: backgrounds, sprites, their order and particles.
#include <gtest/gtest.h>

#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/render/RenderSupport.h"

namespace {

using namespace test::colors;
using test::Rgb;

// 1920 pixels over 2 × 9.6 units: one world unit is 100 canvas pixels, the origin at (540, 960).
std::string CameraObject(const std::string& viewport = "[0, 0, 1, 1]") {
  return R"({"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 9.6,
             "backgroundColor": [0, 0.25, 0.5, 1], "viewport": )" +
         viewport + "}]}";
}

std::string SpriteObject(const std::string& name, const std::string& position, const std::string& fields,
                         const std::string& extra = "") {
  return R"({"name": ")" + name + R"(", "position": )" + position + extra +
         R"(, "components": [{"type": "SpriteRenderer", )" + fields + "}]}";
}

std::string Scene(const std::vector<std::string>& objects) {
  std::string list;
  for (auto& o : objects) list += (list.empty() ? "" : ", ") + o;
  return R"({"kind": "Scene", "objects": [)" + list + "]}";
}

std::map<std::string, std::string> Files(const std::string& scene) {
  return {{"sprites/dot.json", R"({"kind": "Sprite", "shape": "circle", "size": [100, 100], "color": [1, 0, 0, 1]})"},
          {"sprites/square.json", R"({"kind": "Sprite", "shape": "rect", "size": [100, 100]})"},
          {"sprites/screen.json", R"({"kind": "Sprite", "shape": "rect", "size": [1080, 1920], "color": [1, 1, 0, 1]})"},
          {"sprites/frame.json", R"({"kind": "Sprite", "shape": "ring", "size": [1080, 1920], "thickness": 300, "color": [1, 1, 0, 1]})"},
          {"scenes/Fixture.json", scene}};
}

struct Shown {
  test::TempDir dir;
  std::unique_ptr<ll::ContentDb> db;
  std::unique_ptr<ll::World> world;
  std::unique_ptr<test::Picture> picture;
};

std::unique_ptr<Shown> Show(const std::string& scene) {
  auto shown = std::make_unique<Shown>();
  ll::ContentErrors errors;
  shown->db = test::LoadFiles(shown->dir, Files(scene), errors);
  for (auto& e : errors.All()) ADD_FAILURE() << e.ToString();
  shown->world = test::ShowFixture(*shown->db);
  shown->picture = test::Screenshot(*shown->world, shown->dir);
  if (!shown->picture) ADD_FAILURE() << "no screenshot";
  return shown;
}

TEST(RenderWorldFrame, SpritesLandWhereTheCameraSeesThem) {
  auto shown = Show(Scene({CameraObject(), SpriteObject("Dot", "[2, 3, 0]", R"("sprite": "sprites/dot")"),
                           SpriteObject("Big", "[-3, -5, 0]", R"("sprite": "sprites/dot")", R"(, "scale": [2, 2, 1])"),
                           SpriteObject("Hidden", "[0, 0, 0]", R"("sprite": "sprites/dot")", R"(, "active": false)")}));
  ASSERT_TRUE(shown->picture);
  auto& at = *shown->picture;
  EXPECT_EQ(at.Width(), 1080);
  EXPECT_EQ(at.Height(), 1920);
  EXPECT_EQ(at.At(740, 1260), kRed);        // the dot's centre
  EXPECT_EQ(at.At(740, 1305), kRed);        // inside its 50-pixel radius
  EXPECT_EQ(at.At(785, 1305), kBackground);  // its square's corner: a circle leaves it empty
  EXPECT_EQ(at.At(320, 460), kRed);         // the big dot reaches 100 pixels out
  EXPECT_EQ(at.At(540, 960), kBackground);  // an inactive object is not drawn
  EXPECT_EQ(at.At(5, 5), kBackground);
}

TEST(RenderWorldFrame, ViewportLimitsWhatTheCameraCovers) {
  // Bottom half only: 960 pixels over 9.6 units halves the scale to 50 pixels per unit.
  auto shown = Show(Scene({CameraObject("[0, 0, 1, 0.5]"),
                           SpriteObject("Inside", "[0, 0, 0]", R"("sprite": "sprites/dot")"),
                           SpriteObject("Across", "[4, 9.6, 0]", R"("sprite": "sprites/square", "size": [4, 4])")}));
  ASSERT_TRUE(shown->picture);
  auto& at = *shown->picture;
  EXPECT_EQ(at.At(540, 480), kRed);
  EXPECT_EQ(at.At(540, 530), kBackground);  // the dot is 50 pixels wide at this scale
  EXPECT_EQ(at.At(740, 950), (Rgb{255, 255, 255}));
  EXPECT_EQ(at.At(740, 970), kBlack);  // the square's upper half falls outside the viewport
  EXPECT_EQ(at.At(540, 1500), kBlack);
}

TEST(RenderWorldFrame, SpritesTurnWithTheirObject) {
  struct Case {
    int degrees;
    int x, y;        // 150 pixels out from the centre along the bar
    int offX, offY;  // as far out at right angles to it
  };
  // A bar 4 units long and 0.4 units thick, turned counter-clockwise by the object's rotation.
  const std::vector<Case> cases = {
      {0, 690, 960, 540, 1110}, {90, 540, 1110, 390, 960}, {30, 670, 1035, 465, 1090}, {-45, 646, 854, 646, 1066}};
  for (auto& c : cases) {
    auto shown = Show(Scene({CameraObject(), SpriteObject("Bar", "[0, 0, 0]", R"("sprite": "sprites/square", "size": [4, 0.4])",
                                                          R"(, "rotation": )" + std::to_string(c.degrees))}));
    ASSERT_TRUE(shown->picture);
    EXPECT_EQ(shown->picture->At(c.x, c.y), (Rgb{255, 255, 255})) << c.degrees << " degrees";
    EXPECT_EQ(shown->picture->At(c.offX, c.offY), kBackground) << c.degrees << " degrees, across";
  }
}

struct OrderCase {
  int first, second;  // sorting orders, in creation order
  Rgb expected;       // at the overlap
};

TEST(RenderWorldFrame, HigherSortingOrderCoversLowerThenLaterCreated) {
  const std::vector<OrderCase> cases = {{5, 1, kGreen}, {1, 5, kRed}, {2, 2, kRed}, {-3, -4, kGreen}};
  for (auto& c : cases) {
    auto shown = Show(Scene(
        {CameraObject(),
         SpriteObject("First", "[0, 0, 0]",
                      R"("sprite": "sprites/square", "color": [0, 1, 0, 1], "sortingOrder": )" + std::to_string(c.first)),
         SpriteObject("Second", "[0.5, 0, 0]",
                      R"("sprite": "sprites/square", "color": [1, 0, 0, 1], "sortingOrder": )" +
                          std::to_string(c.second))}));
    ASSERT_TRUE(shown->picture);
    EXPECT_EQ(shown->picture->At(580, 960), c.expected) << "orders " << c.first << ", " << c.second;
    EXPECT_EQ(shown->picture->At(500, 960), kGreen);  // only the first covers this
    EXPECT_EQ(shown->picture->At(620, 960), kRed);    // only the second
  }
}

// A sprite over the whole view hides what lies below only where it is opaque: see-through pixels
// of its own, or a see-through tint, still show the background and the sprites under it.
TEST(RenderWorldFrame, OnlyAnOpaqueSpriteOverTheWholeViewHidesWhatLiesBelow) {
  struct Case {
    const char* what;
    std::string cover;
    Rgb centre, edge;  // at the dot under it, and on the ring near the view's edge
  };
  const Case cases[] = {
      {"opaque", R"("sprite": "sprites/screen", "sortingOrder": 1)", kYellow, kYellow},
      {"a ring, clear inside", R"("sprite": "sprites/frame", "sortingOrder": 1)", kRed, kYellow},
      {"opaque, tinted half see-through", R"("sprite": "sprites/screen", "sortingOrder": 1, "color": [1, 1, 1, 0.5])",
       {255, 128, 0}, {128, 160, 64}},
  };
  for (const auto& c : cases) {
    auto shown = Show(Scene({CameraObject(), SpriteObject("Dot", "[0, 0, 0]", R"("sprite": "sprites/dot")"),
                             SpriteObject("Cover", "[0, 0, 0]", c.cover)}));
    ASSERT_TRUE(shown->picture) << c.what;
    EXPECT_TRUE(test::Near(shown->picture->At(540, 960), c.centre, 2)) << c.what << ": " << shown->picture->At(540, 960);
    EXPECT_TRUE(test::Near(shown->picture->At(540, 100), c.edge, 2)) << c.what << ": " << shown->picture->At(540, 100);
  }
}

TEST(RenderWorldFrame, AnimatedAlphaFadesTheSprite) {
  auto shown = Show(Scene({CameraObject(), SpriteObject("Dot", "[0, 0, 0]", R"("sprite": "sprites/dot")")}));
  auto* sprite = shown->world->FindFirst<ll::SpriteRenderer>();
  ASSERT_NE(sprite, nullptr);
  sprite->SetAnimatedAlpha(0.5f);
  auto picture = test::Screenshot(*shown->world, shown->dir);
  ASSERT_TRUE(picture);
  EXPECT_TRUE(test::Near(picture->At(540, 960), {128, 32, 64})) << picture->At(540, 960);
}

TEST(RenderWorldFrame, ParticlesFlyOutAndDieOnScaledTime) {
  auto shown = Show(Scene({CameraObject(), R"({"name": "Burst", "components": [{"type": "ParticleSystem", "count": 12,
                              "speed": 3, "lifetime": 0.5, "size": 0.2, "color": [1, 1, 0, 1]}]})"}));
  auto* burst = shown->world->FindFirst<ll::ParticleSystem>();
  ASSERT_NE(burst, nullptr);
  EXPECT_FALSE(burst->IsPlaying());
  burst->Play();
  EXPECT_TRUE(burst->IsPlaying());
  shown->world->Step(0.2);  // 30 to 60 pixels out, each 20 pixels wide

  auto picture = test::Screenshot(*shown->world, shown->dir);
  ASSERT_TRUE(picture);
  int lit = 0;  // the background has no red, the particles have
  for (int y = 860; y < 1060; ++y)
    for (int x = 440; x < 640; ++x) lit += picture->At(x, y).r > 100;
  EXPECT_GT(lit, 12 * 150);                       // every particle is on screen, partly faded
  EXPECT_EQ(picture->At(540, 960), kBackground);  // and they have left the centre

  shown->world->SetTimeScale(0);
  for (int i = 0; i < 60; ++i) shown->world->Step(0.1);
  EXPECT_TRUE(burst->IsPlaying());  // no scaled time passes, so none dies
  shown->world->SetTimeScale(1);
  for (int i = 0; i < 4; ++i) shown->world->Step(0.1);  // 0.6 s old by now
  EXPECT_FALSE(burst->IsPlaying());
}

TEST(RenderWorldFrame, MissingFontIsAnErrorNotACrash) {
  auto shown = Show(Scene({CameraObject()}));
  std::string logged;
  shown->world->GetLog().AddSink([&](ll::LogLevel, std::string_view line) { logged += line; });
  shown->world->Get<ll::Renderer>().SetFontFiles({"/nonexistent/Regular.ttf", "/nonexistent/Bold.ttf"});
  EXPECT_EQ(test::Screenshot(*shown->world, shown->dir), nullptr);
  EXPECT_NE(logged.find("/nonexistent/Regular.ttf"), std::string::npos) << logged;
}

}  // namespace
