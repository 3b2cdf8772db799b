// Interface rectangles on the canvas: anchors, pivot, size, parents, scale, moves and resizes.
#include <gtest/gtest.h>

#include "platform/content/ContentDb.h"
#include "platform/content/ObjectTree.h"
#include "platform/ui/RectTransform.h"
#include "tests/ui/UiTestSupport.h"

namespace {

// Compares the corners with a small tolerance, since anchors, pivots and scales are multiplied in
// floating point.
void ExpectRect(const ll::Rect& actual, const ll::Rect& expected) {
  EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3);
  EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3);
  EXPECT_NEAR(actual.max.x, expected.max.x, 1e-3);
  EXPECT_NEAR(actual.max.y, expected.max.y, 1e-3);
}

struct RectCase {
  const char* what;
  const char* parent;  // extra keys of the parent object "Panel", or nullptr for an "Item" at the root
  const char* item;    // keys of "Item"
  ll::Rect expected;
};

// A panel from (100, 100) to (500, 400), its pivot at the bottom left corner.
constexpr const char* kPanel = R"("rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                          "sizeDelta": [400, 300], "anchoredPosition": [100, 100]})";
// The same panel at double scale: from its corner at (100, 100) it reaches (900, 700), so its
// centre is (500, 400).
constexpr const char* kScaledPanel = R"("scale": [2, 2], "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0],
                                          "pivot": [0, 0], "sizeDelta": [400, 300], "anchoredPosition": [100, 100]})";

// The root cases assume a canvas of 1080 × 1920. A size is the span between the anchors plus
// sizeDelta: stretched with -100 and -200 it is 980 × 1720, centred at (540, 960). Along the right
// edge the height is 300 - 100 = 200 around y = 250, and the pivot holds the right side at 500.
// Under the scaled panel the offset of 10 becomes 20, so the centre is (520, 400) and the size 200
// × 100. The authored position counts from the parent's pivot: 100 + 30 = 130.
const RectCase kRectCases[] = {
    {"centred on the canvas", nullptr, R"("rect": {"sizeDelta": [200, 100]})", {{440, 910}, {640, 1010}}},
    {"bottom left corner, offset", nullptr,
     R"("rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [100, 50],
                 "anchoredPosition": [10, 20]})",
     {{10, 20}, {110, 70}}},
    {"top right corner, pivot there too", nullptr,
     R"("rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [100, 100],
                 "anchoredPosition": [-10, -10]})",
     {{970, 1810}, {1070, 1910}}},
    {"stretched with margins", nullptr,
     R"("rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-100, -200]})", {{50, 100}, {1030, 1820}}},
    {"own scale shrinks around the pivot", nullptr,
     R"("scale": [0.5, 0.5], "rect": {"pivot": [0, 0], "sizeDelta": [200, 200]})", {{540, 960}, {640, 1060}}},
    {"stretched along the parent's right edge", kPanel,
     R"("rect": {"anchorMin": [1, 0], "anchorMax": [1, 1], "pivot": [1, 0.5], "sizeDelta": [50, -100]})",
     {{450, 150}, {500, 350}}},
    {"centred in the parent, offset", kPanel, R"("rect": {"sizeDelta": [100, 50], "anchoredPosition": [10, 0]})",
     {{260, 225}, {360, 275}}},
    {"parent scale applies to size and offset", kScaledPanel,
     R"("rect": {"sizeDelta": [100, 50], "anchoredPosition": [10, 0]})", {{420, 350}, {620, 450}}},
    {"authored position wins over the anchored one", kPanel,
     R"("position": [30, 40], "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                          "sizeDelta": [10, 10], "anchoredPosition": [200, 200]})",
     {{130, 140}, {140, 150}}},
};

// Splices the case's keys into a scene, so they must be valid JSON members without outer braces. A
// null parent puts Item at the root, which also changes the path it is looked up by.
std::string SceneOf(const RectCase& c) {
  std::string item = std::string(R"({"name": "Item", )") + c.item + "}";
  if (!c.parent) return "[" + item + "]";
  return std::string(R"([{"name": "Panel", )") + c.parent + R"(, "children": [)" + item + "]}]";
}

TEST(UiRect, ScreenRectFollowsAnchorsPivotParentsAndScale) {
  for (const RectCase& c : kRectCases) {
    SCOPED_TRACE(c.what);
    uitest::UiScene scene(SceneOf(c));
    auto& item = scene.Get<ll::RectTransform>(c.parent ? "Panel/Item" : "Item");
    ExpectRect(item.ScreenRect(), c.expected);
  }
}

TEST(UiRect, MovingTheObjectMovesTheRectAndTheAnchoredPositionFollows) {
  uitest::UiScene scene(std::string("[{\"name\": \"Panel\", ") + kPanel +
                        R"(, "children": [{"name": "Item", "rect": {"sizeDelta": [100, 50]}}]}])");
  auto& item = scene.Get<ll::RectTransform>("Panel/Item");
  // The position is where the pivot sits on the canvas, by default the middle of the item: 600 ±
  // 50 across and 700 ± 25 up.
  item.Object().SetPosition({600, 700, 0});  // how a dragged image follows the finger
  ExpectRect(item.ScreenRect(), {{550, 675}, {650, 725}});
  // Recomputed from the new position, 600 - 300 and 700 - 250, although only the object was moved.
  EXPECT_NEAR(item.AnchoredPosition().x, 300, 1e-3);  // from the panel's centre (300, 250)
  EXPECT_NEAR(item.AnchoredPosition().y, 450, 1e-3);
  item.SetAnchoredPosition({0, 0});  // snaps back onto the panel's centre
  ExpectRect(item.ScreenRect(), {{250, 225}, {350, 275}});
}

TEST(UiRect, MovingAParentCarriesItsChildren) {
  uitest::UiScene scene(std::string("[{\"name\": \"Panel\", ") + kPanel +
                        R"(, "children": [{"name": "Item", "rect": {"sizeDelta": [100, 50]}}]}])");
  // The panel is anchored to the canvas corner, so this moves it by (-100, -100). The item's
  // centre goes along from (300, 250) to (200, 150) without being touched itself.
  scene.Get<ll::RectTransform>("Panel").SetAnchoredPosition({0, 0});
  ExpectRect(scene.Get<ll::RectTransform>("Panel/Item").ScreenRect(), {{150, 125}, {250, 175}});
}

TEST(UiRect, ResizingKeepsChildrenAtTheirAnchors) {
  // A badge pinned to the top right corner and a fill stretched over the whole panel.
  uitest::UiScene scene(std::string("[{\"name\": \"Panel\", ") + kPanel + R"(, "children": [
      {"name": "Badge", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [20, 20]}},
      {"name": "Fill", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}}]}])");
  auto& panel = scene.Get<ll::RectTransform>("Panel");
  // The panel's pivot is its bottom left corner, so that corner stays at (100, 100) and the top
  // right one comes in to (300, 200). The badge has to follow that corner, and the fill has to
  // shrink with the panel.
  panel.SetSize({200, 100});
  EXPECT_EQ(panel.Size(), (ll::Vec2{200, 100}));
  ExpectRect(panel.ScreenRect(), {{100, 100}, {300, 200}});
  ExpectRect(scene.Get<ll::RectTransform>("Panel/Badge").ScreenRect(), {{280, 180}, {300, 200}});
  ExpectRect(scene.Get<ll::RectTransform>("Panel/Fill").ScreenRect(), {{100, 100}, {300, 200}});
}

TEST(UiRect, PlacedInstantiationPutsThePivotWhereAsked) {
  test::TempDir dir;
  ll::ContentErrors errors;
  uitest::UiScene scene(std::string("[{\"name\": \"Panel\", ") + kPanel + "}]");
  // The template has an anchored position of its own, (5, 5), which the position given at creation
  // must override.
  auto db = test::LoadFiles(dir, {{"templates/Cell.json", R"({"kind": "Template", "name": "Cell",
      "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [80, 80], "anchoredPosition": [5, 5]}})"}},
                            errors);
  // Stops here when the load failed, since the next lines use the database and the template
  // without checking them.
  ASSERT_FALSE(errors.HasErrors()) << errors.All().front().ToString();
  // The position is on the canvas, not relative to the panel it is created under: the middle of
  // the 80 × 80 cell lands on (400, 300), so it spans 360 to 440 across. Counted from the panel's
  // corner it would be 100 further right and up.
  auto& cell = scene.World().Instantiate(*db->Get<ll::ObjectTree>("templates/Cell"), ll::Vec3{400, 300, 0}, ll::Quat{},
                                         &scene.At("Panel"));
  ExpectRect(cell.GetComponent<ll::RectTransform>()->ScreenRect(), {{360, 260}, {440, 340}});
}

}  // namespace
