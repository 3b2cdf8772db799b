// The board within a stage: built at every start in the runner's order, emptied at the end.
#include <gtest/gtest.h>

#include "Scripts/Managers/EntityManager.h"
#include "tests/merge/BoardFixture.h"

namespace {

using boardtest::Board;
using boardtest::Placed;

// Checks what a start has to connect: four slots on each pad, indices that match the pads'
// positions, and a spawner that shares the runner's pads, entity spawner and merge data. Pad 0 is
// highlighted without any selection by the test.
TEST(BoardInStage, AStageStartBuildsThePadsWiresTheCellsAndFillsTheBar) {
  Board board;
  for (int i = 0; i < board.Pads().CellPadCount(); ++i) {
    EXPECT_EQ(board.Pads().Pad(i)->cellTfs.size(), 4u);
    EXPECT_EQ(board.Pads().Pad(i)->CellPadIdx(), i);
  }
  EXPECT_TRUE(board.Pads().Pad(0)->backgroundImage->Object().ActiveSelf());
  EXPECT_EQ(board.Spawner()._cellPads.TryGet(), &board.Pads());
  EXPECT_EQ(board.Spawner()._entitySpawner.TryGet(), board.Runner().playerEntitySpawner.TryGet());
  EXPECT_EQ(board.Spawner()._mergeGridData, board.Runner().mergeGridData);
  EXPECT_FALSE(board.Spawner().trashCan->Object().ActiveSelf());
  EXPECT_EQ(board.Bar().Object().Children().size(), 3u);
  EXPECT_EQ(board.Bar()._ingameCost.TryGet(), &board.Purse());
}

TEST(BoardInStage, TheEndOfAStageRemovesEveryCellAndTheNextStageKeepsTheSelectedPad) {
  Board board;
  board.Place("data/sword1", 0);
  // This also leaves pad 1 selected, which is the selection the next stage has to keep.
  board.Place("data/bow1", 1);
  EntityManager::EndGame(Team::Player);
  // Removed objects disappear at the end of a frame, so the children are counted only after
  // stepping.
  board.Step(2);
  EXPECT_FALSE(board.Runner().isStart);
  EXPECT_TRUE(board.Spawner().cells.empty());
  EXPECT_EQ(board.Spawner().Object().Children().size(), 0u);
  // The test makes no start call: the runner begins the stage again by itself within these 120
  // frames.
  board.Advance(2);  // the same stage again
  EXPECT_TRUE(board.Runner().isStart);
  EXPECT_EQ(board.Pads().SelectPadIdx(), 1);
  EXPECT_TRUE(board.Pads().Pad(1)->backgroundImage->Object().ActiveSelf());
  EXPECT_FALSE(board.Pads().Pad(0)->backgroundImage->Object().ActiveSelf());
}

// A restart during play differs from the end of a stage: the cell list survives while the pads get
// new slots. Until a redraw the two disagree, so pad 1 reports slot 0 as free although the sword
// still belongs to it. The redraw inside Place settles this, with the sword in slot 0 and the bow
// in slot 1.
TEST(BoardInStage, ARestartKeepsTheCellsAndTheNextChangeDrawsThemAgain) {
  Board board;
  board.Place("data/sword1", 1);
  board.Runner().StartGame();
  board.Step();
  EXPECT_EQ(board.Spawner().cells.size(), 1u);
  EXPECT_TRUE(board.Pads().Pad(1)->CanSpawn(1));
  EXPECT_EQ(board.Pads().Pad(1)->GetNext(1), 0);  // the new slots are free until the next redraw
  board.Place("data/bow1", 1);
  EXPECT_EQ(board.Cells(), (std::vector<Placed>{{"data/sword1", 1, 0}, {"data/bow1", 1, 1}}));
}

}  // namespace
