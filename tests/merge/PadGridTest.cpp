// Pads: slot building and neighbour links, the placement contract, selection and rebuilding.
#include <gtest/gtest.h>

#include "tests/merge/BoardFixture.h"

namespace {

using boardtest::Board;

// "-" for no neighbour, else the neighbour's slot index.
std::string LinkName(const ll::Ref<CellTransform>& link) { return link ? std::to_string(link->Index) : "-"; }

// Slots are numbered row by row from 0. A slot's right neighbour is the next index unless the row
// or the count ends there, and its bottom neighbour is the index plus the column count if that
// slot exists. With 4 columns and 6 slots, slot 3 ends its row, slot 5 has no slot 6 to its right,
// and slot 2 has none below because 2 + 4 is 6.
TEST(PadSlots, NeighbourLinksFollowTheColumnsAndStopAtTheEdges) {
  struct Case {
    int columns, count;
    std::vector<std::string> right, bottom;  // per slot
  };
  for (const Case& c : std::vector<Case>{
           {3, 9, {"1", "2", "-", "4", "5", "-", "7", "8", "-"}, {"3", "4", "5", "6", "7", "8", "-", "-", "-"}},
           {4, 6, {"1", "2", "3", "-", "5", "-"}, {"4", "5", "-", "-", "-", "-"}},
           {1, 2, {"-", "-"}, {"1", "-"}}}) {
    Board board;
    MergeGridData grid{c.columns, c.count, 100, 10};
    board.Pads().Init(grid);
    const CellPad& pad = *board.Pads().Pad(0);
    ASSERT_EQ(pad.cellTfs.size(), static_cast<std::size_t>(c.count));
    std::vector<std::string> right, bottom;
    for (std::size_t i = 0; i < pad.cellTfs.size(); ++i) {
      EXPECT_EQ(pad.cellTfs[i]->Index, static_cast<int>(i));
      right.push_back(LinkName(pad.cellTfs[i]->Near.Right));
      bottom.push_back(LinkName(pad.cellTfs[i]->Near.Bottom));
    }
    EXPECT_EQ(right, c.right) << c.columns << " x " << c.count;
    EXPECT_EQ(bottom, c.bottom) << c.columns << " x " << c.count;
    EXPECT_EQ(pad.padColume, c.columns);
  }
}

// The test steps no frame of its own before measuring, so the rectangles must already be right as
// the board hands them over.
TEST(PadSlots, SlotsAreLaidOutInRowsAtTheGridSizeInTheFrameTheyAreBuilt) {
  Board board;
  const CellPad& pad = *board.Pads().Pad(0);  // 2 columns of 100 with 10 between, 10 of margin
  const ll::Rect padRect = pad.GetComponent<ll::RectTransform>()->ScreenRect();
  auto slotRect = [&](int i) { return pad.cellTfs[i]->GetComponent<ll::RectTransform>()->ScreenRect(); };
  EXPECT_EQ(slotRect(0).Size(), (ll::Vec2{100, 100}));
  EXPECT_FLOAT_EQ(slotRect(0).min.x, padRect.min.x + 10);
  // Canvas y points up, so the first row hangs from the pad's top edge. With 2 columns, slot 2
  // opens the second row and its top lies 10 under the bottom of slot 0.
  EXPECT_FLOAT_EQ(slotRect(0).max.y, padRect.max.y - 10);
  EXPECT_FLOAT_EQ(slotRect(1).min.x, slotRect(0).max.x + 10);
  EXPECT_FLOAT_EQ(slotRect(2).max.y, slotRect(0).min.y - 10);
  EXPECT_EQ(board.Pads().GetCellPos(1, 0), pad.cellTfs[0]->Object().Position());
}

TEST(PadSlots, PlacementsTakeSlotsInOrderAndSurplusLandsOnTheLastSlot) {
  Board board;
  CellPads& pads = board.Pads();
  CellPad& pad = *pads.Pad(0);  // 4 slots
  pads.Init();
  // The answer is the same slot for either grade, and asking twice does not take it: only
  // UpdatePad moves on.
  EXPECT_EQ(pad.GetNext(7), 0);
  EXPECT_EQ(pad.GetNext(1), 0);
  std::vector<ll::Vec3> positions;
  for (int grade : {3, 3, 1}) {
    // The position has to be read before UpdatePad, which takes the slot and makes the following
    // one next.
    positions.push_back(pads.GetCellPos(grade, 0));
    pads.UpdatePad(grade, 0);
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(pad.cellTfs[i]->IsUsed);
    EXPECT_EQ(positions[i], pad.cellTfs[i]->Object().Position());
  }
  EXPECT_EQ(pad.cellTfs[0]->Grade, 3);
  EXPECT_EQ(pad.cellTfs[1]->Grade, 3);
  EXPECT_EQ(pad.cellTfs[2]->Grade, 1);
  EXPECT_EQ(pad.cellIdx, 3);
  EXPECT_TRUE(pad.CanSpawn(5));

  // The fourth placement fills the pad, yet cellIdx stays at 3, the last slot, instead of running
  // to 4. A full pad therefore can't be told from cellIdx, which was 3 with one slot still free;
  // CanSpawn is what changes.
  pads.UpdatePad(2, 0);
  EXPECT_FALSE(pad.CanSpawn(0));
  EXPECT_EQ(pad.cellIdx, 3);
  EXPECT_EQ(pads.GetCellPos(9, 0), pad.cellTfs[3]->Object().Position());
  // A surplus placement overwrites the last slot: its grade goes from 2 to 9 and the index stays
  // within the slots.
  pads.UpdatePad(9, 0);
  EXPECT_EQ(pad.cellIdx, 3);
  EXPECT_EQ(pad.cellTfs[3]->Grade, 9);

  pads.Init();  // a reset frees the slots and keeps the grades
  EXPECT_TRUE(pad.CanSpawn(0));
  EXPECT_EQ(pad.cellIdx, 0);
  EXPECT_FALSE(pad.cellTfs[0]->IsUsed);
  EXPECT_EQ(pad.cellTfs[0]->Grade, 3);
}

TEST(PadSelection, OnlyTheSelectedPadShowsItsHighlightAndAnswersCanSpawn) {
  Board board;
  CellPads& pads = board.Pads();
  for (int i = 0; i < 4; ++i) pads.UpdatePad(1, 0);  // pad 0 full, pad 1 empty
  // CellPads::CanSpawn takes a grade but no pad, so its answer turns with the selection: true for
  // empty pad 1, then false for full pad 0.
  pads.SelectPad(1);
  EXPECT_EQ(pads.SelectPadIdx(), 1);
  EXPECT_FALSE(pads.Pad(0)->backgroundImage->Object().ActiveSelf());
  EXPECT_TRUE(pads.Pad(1)->backgroundImage->Object().ActiveSelf());
  EXPECT_TRUE(pads.CanSpawn(1));
  pads.SelectPad(0);
  EXPECT_FALSE(pads.CanSpawn(1));
  EXPECT_TRUE(pads.Pad(0)->backgroundImage->Object().ActiveSelf());
  EXPECT_FALSE(pads.Pad(1)->backgroundImage->Object().ActiveSelf());
}

TEST(PadSelection, PressingAPadOrItsSlotSelectsIt) {
  Board board;
  // Pad 1 goes first so that each tap has to change the selection. The second lands on a slot
  // lying on pad 0, so a press on the slot must select the pad it belongs to.
  board.Tap(board.MarginOf(1));
  EXPECT_EQ(board.Pads().SelectPadIdx(), 1);
  board.Tap(board.Pads().Pad(0)->cellTfs[3]->GetComponent<ll::RectTransform>()->ScreenRect().Center());
  EXPECT_EQ(board.Pads().SelectPadIdx(), 0);
}

TEST(PadSelection, AWrongPadIndexIsLoggedAndChangesNothing) {
  Board board;
  board.Pads().SelectPad(1);
  // These are the nearest wrong indices on either side of pads 0 and 1. Starting from pad 1 also
  // shows that a wrong index does not fall back to pad 0.
  for (int idx : {-1, 2}) {
    board.Pads().SelectPad(idx);
    board.Pads().UpdatePad(1, idx);
    EXPECT_EQ(board.Pads().SelectPadIdx(), 1);
  }
  // Index 2 is passed once to SelectPad and once to UpdatePad, and each call logs its own line.
  EXPECT_EQ(std::count(board.Logged().begin(), board.Logged().end(), "CellPads : pad 2 is not exist"), 2);
}

TEST(PadRebuild, EveryStageStartReplacesTheSlotsInsteadOfAddingToThem) {
  Board board;
  CellPad& pad = *board.Pads().Pad(0);
  // The reference tests false once its slot is destroyed, which is how the test sees that the old
  // slots went.
  const ll::Ref<CellTransform> first = pad.cellTfs[0];
  board.Runner().StartGame();
  board.Runner().StartGame();
  board.Step();
  EXPECT_FALSE(first);
  EXPECT_EQ(pad.cellTfs.size(), 4u);
  // Slots are counted among the pad's children as well as in cellTfs, because the list could be
  // right while old slot objects still hung under the pad. Children that carry no CellTransform
  // are not counted.
  int slotObjects = 0;
  for (ll::GameObject* child : pad.Object().Children()) slotObjects += child->GetComponent<CellTransform>() ? 1 : 0;
  EXPECT_EQ(slotObjects, 4);
}

}  // namespace
