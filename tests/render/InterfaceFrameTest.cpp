// The interface drawn over the world: images and their fills, sliders, labels, dimmed buttons,
// in hierarchy order. The fixture places each element at a known canvas rectangle.
#include <gtest/gtest.h>

#include "platform/ui/HitTest.h"
#include "platform/ui/RectTransform.h"
#include "tests/render/RenderSupport.h"

namespace {

using namespace test::colors;
using test::Rgb;

// An element whose rectangle is (x, y) to (x + w, y + h) on the canvas.
std::string Element(const std::string& name, int x, int y, int w, int h, const std::string& components,
                    const std::string& children = "") {
  return R"({"name": ")" + name + R"(", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [)" +
         std::to_string(w) + ", " + std::to_string(h) + R"(], "anchoredPosition": [)" + std::to_string(x) + ", " +
         std::to_string(y) + R"(]}, "components": [)" + components + R"(], "children": [)" + children + "]}";
}

std::string ImageOf(const std::string& color, const std::string& more = "") {
  return R"({"type": "Image", "color": )" + color + more + "}";
}

std::string Label(const std::string& alignment) {
  return R"({"type": "Text", "text": "MMM", "fontSize": 60, "color": [1, 1, 1, 1], "alignment": ")" + alignment + "\"}";
}

std::string FixtureScene() {
  std::vector<std::string> elements = {
      Element("Blue", 100, 100, 200, 100, ImageOf("[0, 0, 1, 1]")),
      Element("Over", 250, 100, 100, 100, ImageOf("[0, 1, 0, 1]")),  // a later sibling covers the blue one
      Element("Half", 100, 300, 200, 100, ImageOf("[1, 1, 0, 1]", R"(, "fillMethod": "Horizontal", "fillAmount": 0.5)")),
      Element("FromRight", 400, 300, 200, 100,
              ImageOf("[1, 1, 0, 1]", R"(, "fillMethod": "Horizontal", "fillOrigin": 1, "fillAmount": 0.25)")),
      Element("FromTop", 100, 500, 100, 200,
              ImageOf("[1, 1, 1, 1]", R"(, "fillMethod": "Vertical", "fillOrigin": 1, "fillAmount": 0.25)")),
      Element("Pie", 600, 500, 200, 200, ImageOf("[1, 1, 1, 1]", R"(, "fillMethod": "Radial360", "fillAmount": 0.25)")),
      Element("Parent", 850, 100, 200, 200, ImageOf("[1, 1, 1, 1]"),
              Element("Child", 50, 50, 50, 50, ImageOf("[1, 0, 0, 1]"))),
      Element("Off", 850, 400, 100, 100, ImageOf("[1, 0, 0, 1]", R"(, "enabled": false)")),
      Element("Bar", 100, 800, 400, 50,
              R"({"type": "Slider", "maxValue": 10, "value": 3, "fillRect": "#fill"})",
              R"({"name": "Fill", "id": "fill", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
                  "components": [{"type": "Image", "color": [0, 1, 0, 1]}]})"),
      Element("Pressable", 600, 800, 200, 100, ImageOf("[1, 1, 1, 1]") + R"(, {"type": "Button"})"),
      Element("Disabled", 850, 800, 200, 100, ImageOf("[1, 1, 1, 1]") + R"(, {"type": "Button", "interactable": false})"),
      Element("UpperLeft", 100, 1000, 400, 200, Label("UpperLeft")),
      Element("Centred", 600, 1000, 400, 200, Label("MiddleCenter")),
      Element("LowerRight", 100, 1500, 400, 200, Label("LowerRight")),
      Element("Cover", 700, 1200, 80, 40, ImageOf("[1, 0, 1, 1]")),  // over the world's dot
      Element("Outlined", 600, 1500, 400, 200,
              R"({"type": "Text", "text": "MMM", "fontSize": 60, "bold": true, "color": [1, 1, 1, 1],
                  "outline": {"width": 6, "color": [0, 0, 0, 1]}})"),
  };
  std::string children;
  for (auto& e : elements) children += (children.empty() ? "" : ", ") + e;
  return R"({"kind": "Scene", "objects": [
    {"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 9.6,
     "backgroundColor": [0, 0.25, 0.5, 1]}]},
    {"name": "Dot", "position": [2, 3, 0], "components": [{"type": "SpriteRenderer", "sprite": "sprites/dot"}]},
    {"name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}, "children": [)" +
         children + "]}]}";
}

class RenderInterfaceFrame : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new test::TempDir();
    ll::ContentErrors errors;
    db_ = test::LoadFiles(
              *dir_,
              {{"sprites/dot.json", R"({"kind": "Sprite", "shape": "circle", "size": [100, 100], "color": [1, 0, 0, 1]})"},
               {"scenes/Fixture.json", FixtureScene()}},
              errors)
              .release();
    for (auto& e : errors.All()) ADD_FAILURE() << e.ToString();
    world_ = test::ShowFixture(*db_).release();
    picture_ = test::Screenshot(*world_, *dir_).release();
  }
  static void TearDownTestSuite() {
    delete picture_;
    delete world_;
    delete db_;
    delete dir_;
  }
  void SetUp() override { ASSERT_NE(picture_, nullptr); }

  static Rgb At(int x, int y) { return picture_->At(x, y); }
  // How many pixels of the box (x0, y0)-(x1, y1) are nearly `color` (white: a label's glyphs).
  static int Lit(int x0, int y0, int x1, int y1, Rgb color = kWhite) {
    int lit = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) lit += test::Near(At(x, y), color, 40);
    return lit;
  }

  static test::TempDir* dir_;
  static ll::ContentDb* db_;
  static ll::World* world_;
  static test::Picture* picture_;
};

test::TempDir* RenderInterfaceFrame::dir_ = nullptr;
ll::ContentDb* RenderInterfaceFrame::db_ = nullptr;
ll::World* RenderInterfaceFrame::world_ = nullptr;
test::Picture* RenderInterfaceFrame::picture_ = nullptr;

TEST_F(RenderInterfaceFrame, ImagesFillTheirRectanglesInSiblingOrder) {
  EXPECT_EQ(At(150, 150), kBlue);
  EXPECT_EQ(At(95, 150), kBackground);  // just outside
  EXPECT_EQ(At(275, 150), kGreen);     // the later sibling on top
  EXPECT_EQ(At(325, 150), kGreen);
  EXPECT_EQ(At(875, 150), kWhite);  // a parent first, its child over it
  EXPECT_EQ(At(925, 175), kRed);
  EXPECT_EQ(At(900, 450), kBackground);  // a disabled image is not drawn
}

TEST_F(RenderInterfaceFrame, InterfaceIsDrawnOverTheWorld) {
  EXPECT_EQ(At(740, 1260), kRed);  // the dot's centre, uncovered
  EXPECT_EQ(At(740, 1220), kMagenta);
}

TEST_F(RenderInterfaceFrame, FillAmountCutsTheImage) {
  struct Case {
    const char* what;
    int x, y;
    Rgb expected;
  };
  const std::vector<Case> cases = {
      {"horizontal, filled half", 150, 350, kYellow},      {"horizontal, empty half", 250, 350, kBackground},
      {"from the right, filled", 580, 350, kYellow},       {"from the right, empty", 520, 350, kBackground},
      {"vertical from the top, filled", 150, 680, kWhite}, {"vertical from the top, empty", 150, 620, kBackground},
      {"radial, first quarter from the bottom going clockwise", 650, 550, kWhite},
      {"radial, not yet the bottom right", 750, 550, kBackground},
      {"radial, not yet the top left", 650, 650, kBackground},
  };
  for (auto& c : cases) EXPECT_EQ(At(c.x, c.y), c.expected) << c.what;
}

TEST_F(RenderInterfaceFrame, SliderFillsToItsValue) {
  EXPECT_EQ(At(110, 825), kGreen);
  EXPECT_EQ(At(210, 825), kGreen);      // 3 of 10 reaches x = 220
  EXPECT_EQ(At(230, 825), kBackground);
  EXPECT_EQ(At(490, 825), kBackground);
}

TEST_F(RenderInterfaceFrame, ButtonThatCannotBePressedIsDimmed) {
  EXPECT_EQ(At(700, 850), kWhite);
  // Half as bright and a fifth see-through, over the background.
  EXPECT_TRUE(test::Near(At(950, 850), {102, 115, 128}, 4)) << At(950, 850);
}

TEST_F(RenderInterfaceFrame, LabelsSitWhereTheirAlignmentSays) {
  // Upper left: glyphs in the top-left corner only.
  EXPECT_GT(Lit(100, 1120, 300, 1200), 200);
  EXPECT_EQ(Lit(300, 1000, 500, 1200), 0);
  EXPECT_EQ(Lit(100, 1000, 500, 1080), 0);
  // Centred: around the middle, nothing at the sides or the top and bottom.
  EXPECT_GT(Lit(700, 1060, 900, 1140), 200);
  EXPECT_EQ(Lit(600, 1000, 680, 1200), 0);
  EXPECT_EQ(Lit(920, 1000, 1000, 1200), 0);
  EXPECT_EQ(Lit(600, 1160, 1000, 1200), 0);
  EXPECT_EQ(Lit(600, 1000, 1000, 1040), 0);
  // Lower right.
  EXPECT_GT(Lit(300, 1500, 500, 1580), 200);
  EXPECT_EQ(Lit(100, 1500, 300, 1700), 0);
  EXPECT_EQ(Lit(100, 1620, 500, 1700), 0);
}

TEST_F(RenderInterfaceFrame, AnOutlinedLabelHasARimRoundItsGlyphs) {
  EXPECT_GT(Lit(600, 1500, 1000, 1700), 200);  // the glyphs, centred
  EXPECT_GT(Lit(600, 1500, 1000, 1700, kBlack), 400);  // and the rim round them
  EXPECT_EQ(Lit(600, 1000, 1000, 1200, kBlack), 0);  // a plain label has none
  EXPECT_EQ(Lit(600, 1500, 640, 1700, kBlack), 0);  // nor is the rim a box round the text
}

// The drag layer changes what is drawn over what, never what a press finds.
TEST(RenderDragLayer, ItsElementsAreDrawnWhereTheLayerStandsButHitWhereTheyStand) {
  struct Case {
    const char* what;
    std::string layer;  // an element after the two, before the later root, or nothing
    test::Rgb underCover;
  };
  for (const Case& c : std::vector<Case>{
           {"at the layer element", R"(, {"name": "Layer", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "dragLayer": true}})", kYellow},
           {"last, with no layer element", "", kBlue},
       }) {
    auto scene = R"({"kind": "Scene", "objects": [
      {"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 9.6,
       "backgroundColor": [0, 0.25, 0.5, 1]}]},
      {"name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}, "children": [)" +
                 Element("Raised", 100, 100, 200, 100, ImageOf("[0, 0, 1, 1]"), Element("Badge", 50, 50, 20, 20, ImageOf("[1, 0, 0, 1]"))) +
                 ", " + Element("Later", 250, 100, 100, 100, ImageOf("[0, 1, 0, 1]")) + c.layer + R"(]},
      {"name": "Top", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}, "children": [)" +
                 Element("Cover", 100, 100, 30, 30, ImageOf("[1, 1, 0, 1]")) + "]}]}";
    test::TempDir dir;
    ll::ContentErrors errors;
    auto db = test::LoadFiles(dir, {{"scenes/Fixture.json", scene}}, errors);
    ASSERT_FALSE(errors.HasErrors()) << test::Listed(errors);
    auto world = test::ShowFixture(*db);
    ll::GameObject* raised = world->FindFirst<ll::RectTransform>()->Object().Children().front();
    ASSERT_EQ(raised->Name(), "Raised");
    raised->GetComponent<ll::RectTransform>()->onDragLayer = true;
    auto picture = test::Screenshot(*world, dir);
    EXPECT_EQ(picture->At(275, 150), kBlue) << c.what;   // over its later sibling
    EXPECT_EQ(picture->At(160, 160), kRed) << c.what;    // with its children over it
    EXPECT_EQ(picture->At(325, 150), kGreen) << c.what;  // the rest as ever
    EXPECT_EQ(picture->At(105, 105), c.underCover) << c.what;  // under what comes after the layer
    ASSERT_NE(ll::HitTest(*world, {275, 150}), nullptr);
    EXPECT_EQ(ll::HitTest(*world, {275, 150})->Name(), "Later") << c.what;  // presses keep the siblings' order
    EXPECT_EQ(ll::HitTest(*world, {105, 105})->Name(), "Cover") << c.what;
  }
}

}  // namespace
