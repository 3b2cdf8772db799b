// Cells pressed, dragged and dropped through the pointer path: merge, exchange, move, trash, and
// the drops that change nothing.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "Scripts/Entity/Unit.h"
#include "platform/ui/PointerInput.h"
#include "tests/merge/BoardFixture.h"

namespace {

using boardtest::Board;
using boardtest::Placed;
using Sounds = std::vector<std::string>;

// What must hold after every release: no cell is picked, the can is hidden and every body is back
// on its cell, catching presses again.
void ExpectSettled(Board& board, const std::string& what) {
  // Each check carries `what`, so a failure raised from the table-driven test still names its
  // case.
  EXPECT_FALSE(board.Spawner().pickCell) << what;
  EXPECT_FALSE(board.Spawner().trashCan->Object().ActiveSelf()) << what;
  for (auto& cell : board.Spawner().cells) {
    EXPECT_TRUE(cell->dragImage->raycastTarget) << what;
    EXPECT_FALSE(cell->dragImage->GetComponent<ll::RectTransform>()->onDragLayer) << what;
    // The comparison is exact: the body has to be put back on its cell within the frames already
    // run, not eased towards it.
    EXPECT_EQ(cell->dragImage->Object().Position(), cell->Object().Position()) << what;
  }
}

// Every case drags cell 0, the first one bought, and differs only in what lies under the release
// point. A release over another cell or the cell itself sounds CatchCancel twice, one on a pad's
// margin, the can or nothing sounds it once, and a successful merge not at all.
TEST(DragAndDrop, EachDropDoesWhatItsTargetSays) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, int>> bought;  // record and pad, in buying order
    // A function rather than a point, because bodies, margins and the can have positions only once
    // the case's own board is built and its cells are placed.
    std::function<ll::Vec2(Board&)> target;           // where cell 0 is released
    // Listed in the board's order, with slots as the redraw deals them by grade and then age. So
    // exchanging sword1 and bow1 on one pad leaves slots 0 and 1 as they were, and sword1 moved to
    // pad 1 takes slot 0 from the younger bow1.
    std::vector<Placed> after;
    int selectedAfter;
    Sounds sounds;  // from the press on
  };
  const std::vector<Case> cases = {
      {"merge across pads", {{"data/sword1", 0}, {"data/sword1", 1}}, [](Board& b) { return b.BodyOf(1); },
       {{"data/sword2", 1, 0}}, 1, {"Catch", "Merge"}},
      {"exchange across pads", {{"data/sword2", 0}, {"data/bow2", 1}}, [](Board& b) { return b.BodyOf(1); },
       {{"data/sword2", 1, 0}, {"data/bow2", 0, 0}}, 0, {"Catch", "CatchCancel", "CatchCancel"}},
      {"exchange on one pad", {{"data/sword1", 0}, {"data/bow1", 0}}, [](Board& b) { return b.BodyOf(1); },
       {{"data/sword1", 0, 0}, {"data/bow1", 0, 1}}, 0, {"Catch", "CatchCancel", "CatchCancel"}},
      {"drop on its own pad", {{"data/sword1", 0}, {"data/sword2", 0}}, [](Board& b) { return b.MarginOf(0); },
       {{"data/sword1", 0, 1}, {"data/sword2", 0, 0}}, 0, {"Catch", "CatchCancel"}},
      {"move to another pad", {{"data/sword1", 0}, {"data/bow1", 1}}, [](Board& b) { return b.MarginOf(1); },
       {{"data/sword1", 1, 0}, {"data/bow1", 1, 1}}, 1, {"Catch", "CatchCancel"}},
      {"drop on nothing", {{"data/sword1", 0}, {"data/bow1", 1}}, [](Board&) { return Board::Nowhere(); },
       {{"data/sword1", 0, 0}, {"data/bow1", 1, 0}}, 0, {"Catch", "CatchCancel"}},
      {"drop on itself", {{"data/sword1", 0}, {"data/bow1", 1}}, [](Board& b) { return b.BodyOf(0); },
       {{"data/sword1", 0, 0}, {"data/bow1", 1, 0}}, 0, {"Catch", "CatchCancel", "CatchCancel"}},
      {"trash", {{"data/sword1", 0}, {"data/bow1", 1}}, [](Board& b) { return b.TrashPoint(); },
       {{"data/bow1", 1, 0}}, 0, {"Catch", "CatchCancel"}},
  };
  for (const Case& c : cases) {
    Board board;
    for (auto& [record, pad] : c.bought) board.Place(record, pad);
    board.Pads().SelectPad(1);  // the press on cell 0 selects its pad again
    // Throws away whatever buying and selecting sounded, so that the list compared below starts at
    // the press.
    board.NewSounds();
    const ll::Vec2 from = board.BodyOf(0);
    board.Drag(from, c.target(board));
    board.Step();  // removed cells are gone after the frame
    EXPECT_EQ(board.Cells(), c.after) << c.what;
    EXPECT_EQ(board.Pads().SelectPadIdx(), c.selectedAfter) << c.what;
    EXPECT_EQ(board.NewSounds(), c.sounds) << c.what;
    ExpectSettled(board, c.what);
  }
}

// The sources have waited about 4 s and 1 s when they merge. Were either wait carried over, `time`
// would read at least 1, while 0.1 leaves room for the frames of the drag itself.
TEST(DragAndDrop, AMergedCellStartsAFreshWaitOnTheTargetsPad) {
  Board board;
  board.Place("data/sword1", 0);
  board.Advance(3);
  board.Place("data/sword1", 1);
  board.Advance(1);
  board.Drag(board.BodyOf(0), board.BodyOf(1));
  // Read straight after the release frame, without another step: the merged cell must already be
  // first in the board's list.
  Cell& merged = board.CellAt(0);
  EXPECT_EQ(merged.Data(), &board.Record("data/sword2"));
  EXPECT_EQ(merged.PadIndex(), 1);
  EXPECT_LT(merged.time, 0.1f);
  EXPECT_EQ(board.Pads().Pad(0)->GetNext(1), 0);  // pad 0 lost its cell
}

// Drives the pointer by hand instead of through Drag, since the states between press, move and
// release are what is checked.
TEST(DragAndDrop, TheTrashCanShowsOnlyWhileACellIsDragged) {
  Board board;
  board.Place("data/sword1", 0);
  TrashCan& can = *board.Spawner().trashCan;
  EXPECT_FALSE(can.Object().ActiveSelf());
  auto& input = board.World().Get<ll::PointerInput>();
  input.Down(0, board.BodyOf(0));
  board.Step();
  EXPECT_FALSE(can.Object().ActiveSelf());  // a press alone is not a drag
  input.Move(0, board.BodyOf(0) + ll::Vec2{0, 60});
  board.Step();
  EXPECT_TRUE(can.Object().ActiveSelf());
  EXPECT_TRUE(can.onoffBackground->ActiveSelf());
  // The body travels with the finger, so if it still caught presses it could get in the way of the
  // target under the release point.
  EXPECT_FALSE(board.CellAt(0).dragImage->raycastTarget);
  input.Up(0, Board::Nowhere());
  board.Step();
  EXPECT_FALSE(can.Object().ActiveSelf());
  EXPECT_FALSE(can.onoffBackground->ActiveSelf());
}

TEST(DragAndDrop, TheBodyFollowsTheFingerOnTheDragLayerWhileTheCellKeepsItsSlotAndItsPlace) {
  Board board;
  board.Place("data/sword1", 0);
  board.Place("data/bow1", 0);
  const ll::Vec3 slot = board.CellAt(0).Object().Position();
  // A copy on purpose: a reference to the live list would compare equal to itself whatever the
  // drag did to it.
  const std::vector<ll::GameObject*> order = board.Spawner().Object().Children();
  auto onLayer = [&](std::size_t cell) { return board.CellAt(cell).dragImage->GetComponent<ll::RectTransform>()->onDragLayer; };
  auto& input = board.World().Get<ll::PointerInput>();
  input.Down(0, board.BodyOf(0));
  // Press and move are queued together and delivered by the one step below, which must both start
  // the drag and bring the body to the finger.
  input.Move(0, {600, 1400});
  board.Step();
  EXPECT_EQ(board.CellAt(0).dragImage->Object().Position(), (ll::Vec3{600, 1400, 0}));
  EXPECT_EQ(board.CellAt(0).Object().Position(), slot);
  EXPECT_TRUE(onLayer(0));  // drawn over the other cells
  EXPECT_FALSE(onLayer(1));
  EXPECT_EQ(board.Spawner().Object().Children(), order);  // presses still find the cells in the board's order
  input.Up(0, Board::Nowhere());
  board.Step();
  EXPECT_FALSE(onLayer(0));
  EXPECT_EQ(board.Spawner().Object().Children(), order);
}

TEST(DragAndDrop, MergingARecordWithoutANextGradeKeepsBothCells) {
  Board board;
  board.Place("data/sword2", 0);
  board.Place("data/sword2", 1);
  board.NewSounds();
  board.Drag(board.BodyOf(0), board.BodyOf(1));
  board.Step();
  EXPECT_EQ(board.Cells(), (std::vector<Placed>{{"data/sword2", 0, 0}, {"data/sword2", 1, 0}}));
  EXPECT_EQ(board.Pads().SelectPadIdx(), 1);  // the target's pad was selected before the lack was found
  // The merge sound plays before the missing grade is noticed, and CatchCancel then follows as the
  // drag is called off. A merge that succeeds ends with Merge alone.
  EXPECT_EQ(board.NewSounds(), (Sounds{"Catch", "Merge", "CatchCancel"}));
  ExpectSettled(board, "no next grade");
}

TEST(DragAndDrop, MergingIntoAGradeWithoutATemplateIsLoggedAndKeepsBothCells) {
  Board board;
  // Entries 0 and 1 stay, so both sword1 cells can still be bought and only the merged cell cannot
  // be made.
  board.Spawner().cellFabs.resize(2);  // grade 2 has no template now
  board.Place("data/sword1", 0);
  board.Place("data/sword1", 1);
  board.Drag(board.BodyOf(0), board.BodyOf(1));
  board.Step();
  // Both sources survive the failed creation, so a merge may give them up only once the new cell
  // exists.
  EXPECT_EQ(board.Cells(), (std::vector<Placed>{{"data/sword1", 0, 0}, {"data/sword1", 1, 0}}));
  EXPECT_EQ(board.Logged().back(), "CellSpawner.CreateCell() : cellFab of grade 2 is not exist");
  ExpectSettled(board, "no template");
}

// Moving a cell must not restart its wait, unlike merging. Of the 5 s, 2.5 pass before the drag
// and 2.3 after it, so at about 4.8 s no unit may exist yet; 0.3 s more takes it past 5.
TEST(CellWait, TheFillDrainsAndTheUnitsGoUpTheLaneOfThePadTheCellStandsOnWhenTheWaitEnds) {
  Board board;
  board.Place("data/sword1", 0);  // a 5 s wait
  board.Advance(2.5);
  EXPECT_NEAR(board.CellAt(0).fillImage->fillAmount, 0.5f, 0.02f);
  board.Drag(board.BodyOf(0), board.MarginOf(1));
  board.Advance(2.3);
  EXPECT_TRUE(board.World().FindAll<Unit>().empty());
  board.Advance(0.3);
  const auto units = board.World().FindAll<Unit>();
  ASSERT_EQ(units.size(), 1u);
  EXPECT_FLOAT_EQ(units[0]->Object().Position().x, 3);  // lane 1, where the cell stood at that moment
  EXPECT_TRUE(board.Spawner().cells.empty());
  // Runs well past the end of the wait to catch a request that repeats.
  board.Advance(1.5);
  EXPECT_EQ(board.World().FindAll<Unit>().size(), 1u);  // requested once
}

// The sword has waited 2 + 2.8 = 4.8 s of its 5 when it is pressed, so its wait ends while the
// finger holds it over the bow.
TEST(CellWait, AWaitThatEndsDuringADragTakesTheCellAwayAndTheReleaseChangesNothing) {
  Board board;
  board.Place("data/sword1", 0);
  board.Advance(2);
  board.Place("data/bow1", 1);
  board.Advance(2.8);
  board.NewSounds();
  const ll::Vec2 other = board.BodyOf(1);
  auto& input = board.World().Get<ll::PointerInput>();
  input.Down(0, board.BodyOf(0));
  input.Move(0, board.BodyOf(0) + ll::Vec2{0, 60});
  board.Step();
  // The finger keeps moving while the wait runs out (slowed down: a finger is held).
  for (int i = 0; i < 600 && board.World().FindAll<Unit>().empty(); ++i) {
    // Shifting by one unit on alternate frames keeps real movement coming while the finger stays
    // over the bow, where a live drag would end in an exchange.
    input.Move(0, other + ll::Vec2{0, static_cast<float>(i % 2)});
    board.Step();
  }
  // Also fails if the loop gave up after its 600 frames without a unit appearing.
  EXPECT_EQ(board.World().FindAll<Unit>().size(), 1u);
  // The finger is still down here, so the end of the wait has to end the drag by itself.
  EXPECT_FALSE(board.Spawner().trashCan->Object().ActiveSelf());
  input.Up(0, other);
  board.Step();
  EXPECT_EQ(board.Cells(), (std::vector<Placed>{{"data/bow1", 1, 0}}));
  // No CatchCancel either: neither the cell's going nor the late release counts as a cancelled
  // drag.
  EXPECT_EQ(board.NewSounds(), (Sounds{"Catch"}));
  EXPECT_EQ(std::count(board.Logged().begin(), board.Logged().end(), "Change"), 0);
}

TEST(Redraw, CellsStandInDescendingGradeOldestFirstAndSurplusSharesTheLastSlot) {
  Board board;
  // Five cells for four slots: sword2 and bow2 take 0 and 1, sword1 and bow1 take 2 and 3, and
  // unit, coming fifth, shares slot 3.
  for (const char* record : {"data/sword1", "data/sword2", "data/bow1", "data/bow2", "data/unit"}) board.Place(record, 0);
  EXPECT_EQ(board.Cells(), (std::vector<Placed>{{"data/sword1", 0, 2},
                                                {"data/sword2", 0, 0},
                                                {"data/bow1", 0, 3},
                                                {"data/bow2", 0, 1},
                                                {"data/unit", 0, 3}}));
  const auto& slots = board.Pads().Pad(0)->cellTfs;
  EXPECT_EQ(board.CellAt(1).Object().Position(), slots[0]->Object().Position());
  EXPECT_EQ(board.CellAt(4).Object().Position(), slots[3]->Object().Position());
}

TEST(Redraw, DestroyAllEmptiesTheBoardAndTheNextRedrawFreesEverySlot) {
  Board board;
  board.Place("data/sword1", 0);
  board.Place("data/bow1", 1);
  // Taken before DestroyAll empties the list; the reference turns false once the cell is really
  // gone, which is checked after the step.
  const ll::Ref<Cell> cell = board.Spawner().cells[0];
  board.Spawner().DestroyAll();
  // Pads keep the occupancy of the last redraw, so the slots are freed here.
  board.Spawner().RedrawCells();
  board.Step();
  EXPECT_TRUE(board.Spawner().cells.empty());
  EXPECT_FALSE(cell);
  EXPECT_TRUE(board.Pads().Pad(0)->CanSpawn(1));
  EXPECT_EQ(board.Pads().Pad(1)->GetNext(1), 0);
}

TEST(Redraw, ACellShowsItsRecordsFaceAndTypeIcon) {
  Board board;
  Cell& cell = board.Place("data/bow1", 0);
  ASSERT_TRUE(cell._cellFaceImageObj);
  EXPECT_EQ(cell.faceImageParent->Object().Children().front(), &*cell._cellFaceImageObj);
  EXPECT_EQ(cell.typeIconImage->sprite, cell.entityIconData->GetIcon(EntityType::Bow));
  // GetIcon gives nullptr for a type without an entry, so the equality above would also hold if
  // the icon were missing on both sides.
  EXPECT_NE(cell.typeIconImage->sprite, nullptr);
  EXPECT_EQ(cell.GetComponent<ll::RectTransform>()->Size(), (ll::Vec2{100, 100}));
}

// Counts the board lines traced since the last call, then empties the buffer so that the next
// count starts from zero.
int BoardEvents(std::ostringstream& trace) {
  int count = 0;
  std::istringstream lines(trace.str());
  for (std::string line; std::getline(lines, line);) count += line.find("\"type\":\"board\"") != std::string::npos;
  trace.str("");
  return count;
}

TEST(Listeners, StageAfterStageEachDropIsHandledOnce) {
  Board board;
  // With the start made by the constructor the board is wired four times. Listeners that piled up
  // would handle one drop repeatedly and push the counts below above 2.
  for (int i = 0; i < 3; ++i) board.Runner().StartGame();  // every stage start wires the board again
  std::ostringstream trace;
  board.World().GetTrace().SetOutput(&trace);
  board.Place("data/sword1", 0);
  board.Place("data/bow1", 0);
  // Called only to discard the events of the two purchases.
  BoardEvents(trace);
  board.Drag(board.BodyOf(0), board.MarginOf(1));
  EXPECT_EQ(BoardEvents(trace), 2);  // pad 1 selected, one redraw
  board.Drag(board.BodyOf(1), board.TrashPoint());
  EXPECT_EQ(BoardEvents(trace), 2);  // pad 0 selected by the press, one redraw
  // `trace` is declared after `board` and so destroyed first; detaching it keeps the world from
  // holding a dangling stream while it is torn down.
  board.World().GetTrace().SetOutput(nullptr);
}

}  // namespace
