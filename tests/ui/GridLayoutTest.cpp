// The automatic grid: rows from the top left, a fixed number of columns, a short last row at the left.
#include <gtest/gtest.h>

#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "tests/ui/UiTestSupport.h"

namespace {

// The grid's top left corner is at (100, 1000); cells are 100 × 100 with 10 across and 20 down between.
constexpr const char* kGrid = R"([{"name": "Pad",
  "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 1], "sizeDelta": [500, 500], "anchoredPosition": [100, 1000]},
  "components": [{"type": "GridLayoutGroup", "cellSize": [100, 100], "spacing": [10, 20], "constraintCount": 3}]}])";

struct SlotCase {
  int slot;
  ll::Vec2 bottomLeft;
};
struct GridCase {
  int columns;
  int slots;
  std::vector<SlotCase> expected;
  ll::Vec2 padding{};  // from the left and the top edge
};

const GridCase kGridCases[] = {
    {3, 9, {{0, {100, 900}}, {2, {320, 900}}, {3, {100, 780}}, {5, {320, 780}}, {6, {100, 660}}, {8, {320, 660}}}},
    // Two slots left over for the second row: they start at its left.
    {4, 6, {{0, {100, 900}}, {3, {430, 900}}, {4, {100, 780}}, {5, {210, 780}}}},
    // Padding moves the whole grid in from the top left corner; the spacing stays between cells.
    {3, 4, {{0, {115, 875}}, {2, {335, 875}}, {3, {115, 755}}}, {15, 25}},
};

std::vector<ll::RectTransform*> AddSlots(ll::GameObject& pad, int count) {
  std::vector<ll::RectTransform*> slots;
  for (int i = 0; i < count; ++i) {
    auto& slot = pad.GetWorld().CreateObject("Slot" + std::to_string(i), &pad);
    slots.push_back(&slot.AddComponent<ll::RectTransform>());
  }
  return slots;
}

TEST(UiGrid, PlacesSlotsInRowsFromTheTopLeft) {
  for (const GridCase& c : kGridCases) {
    SCOPED_TRACE(std::to_string(c.columns) + " columns, " + std::to_string(c.slots) + " slots");
    uitest::UiScene scene(kGrid);
    auto& grid = scene.Get<ll::GridLayoutGroup>("Pad");
    grid.constraintCount = c.columns;
    grid.padding = c.padding;
    auto slots = AddSlots(grid.Object(), c.slots);
    grid.Layout();
    for (const SlotCase& s : c.expected) {
      SCOPED_TRACE("slot " + std::to_string(s.slot));
      ll::Rect r = slots[s.slot]->ScreenRect();
      EXPECT_NEAR(r.min.x, s.bottomLeft.x, 1e-3);
      EXPECT_NEAR(r.min.y, s.bottomLeft.y, 1e-3);
      EXPECT_NEAR(r.Width(), 100, 1e-3);
      EXPECT_NEAR(r.Height(), 100, 1e-3);
    }
  }
}

TEST(UiGrid, SkipsInactiveAndDestroyedChildrenAndRelaysEachFrame) {
  uitest::UiScene scene(kGrid);
  auto& grid = scene.Get<ll::GridLayoutGroup>("Pad");
  auto slots = AddSlots(grid.Object(), 3);
  slots[0]->Object().SetActive(false);
  scene.World().Destroy(slots[1]->Object());
  scene.World().Step(1.0 / 60);  // the grid's own steps lay out; the destroyed slot goes at the end of it
  EXPECT_NEAR(slots[2]->ScreenRect().min.x, 100, 1e-3);
  EXPECT_NEAR(slots[2]->ScreenRect().min.y, 900, 1e-3);

  // A slot added later, with its pivot in a corner, takes the next cell at the next frame.
  auto added = AddSlots(grid.Object(), 1);
  added[0]->pivot = {1, 0};
  scene.World().Step(1.0 / 60);
  EXPECT_NEAR(added[0]->ScreenRect().min.x, 210, 1e-3);
  EXPECT_NEAR(added[0]->ScreenRect().min.y, 900, 1e-3);
  EXPECT_NEAR(added[0]->Object().Position().x, 310, 1e-3);  // the pivot: its bottom right corner
}

TEST(UiGrid, AFrameLaysOutAgainWhateverDiffersFromTheLastLayout) {
  struct Case {
    const char* what;
    void (*change)(ll::GridLayoutGroup& grid, ll::RectTransform& slot);
    ll::Vec2 bottomLeft;  // of slot 1 after the next frame
  };
  for (const Case& c : std::vector<Case>{
           {"nothing", [](ll::GridLayoutGroup&, ll::RectTransform&) {}, {210, 900}},
           {"the slot moved by hand", [](ll::GridLayoutGroup&, ll::RectTransform& slot) { slot.SetAnchoredPosition({0, 0}); },
            {210, 900}},
           {"the slot resized", [](ll::GridLayoutGroup&, ll::RectTransform& slot) { slot.SetSize({30, 30}); }, {210, 900}},
           {"the spacing", [](ll::GridLayoutGroup& grid, ll::RectTransform&) { grid.spacing = {50, 0}; }, {250, 900}},
           {"the grid moved",
            [](ll::GridLayoutGroup& grid, ll::RectTransform&) { grid.Object().Translate({5, -5, 0}); }, {215, 895}},
           {"the grid's pivot, which moves its rectangle up",
            [](ll::GridLayoutGroup& grid, ll::RectTransform&) { grid.GetComponent<ll::RectTransform>()->pivot = {0, 0}; },
            {210, 1400}},
           {"the slot before it switched off",
            [](ll::GridLayoutGroup& grid, ll::RectTransform&) { grid.Object().Children()[0]->SetActive(false); }, {100, 900}},
       }) {
    uitest::UiScene scene(kGrid);
    auto& grid = scene.Get<ll::GridLayoutGroup>("Pad");
    auto slots = AddSlots(grid.Object(), 2);
    scene.World().Step(1.0 / 60);
    c.change(grid, *slots[1]);
    scene.World().Step(1.0 / 60);
    const ll::Rect r = slots[1]->ScreenRect();
    EXPECT_NEAR(r.min.x, c.bottomLeft.x, 1e-3) << c.what;
    EXPECT_NEAR(r.min.y, c.bottomLeft.y, 1e-3) << c.what;
    EXPECT_NEAR(r.Width(), 100, 1e-3) << c.what;
  }
}

}  // namespace
