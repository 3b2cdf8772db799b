// The icon table: the first entry of a type wins; a type without one has no icon, and an image
// given no icon shows nothing rather than a blank box.
#include <gtest/gtest.h>

#include "Scripts/Data/EntityIconData.h"
#include "tests/merge/BoardFixture.h"

namespace {

TEST(EntityIcons, TheFirstEntryOfATypeWinsAndAMissingTypeHasNone) {
  const ll::Sprite first, second;
  const EntityIconData table{{{EntityType::Bow, &first}, {EntityType::Bow, &second}, {EntityType::Sword, &second}}};
  EXPECT_EQ(table.GetIcon(EntityType::Bow), &first);
  EXPECT_EQ(table.GetIcon(EntityType::Sword), &second);
  EXPECT_EQ(table.GetIcon(EntityType::Spear), nullptr);
}

TEST(EntityIcons, ACellSetUpAgainWithoutAnIconShowsNoneAndKeepsOneFace) {
  boardtest::Board board;
  const EntityIconData empty;
  Cell& cell = board.Place("data/sword1", 0);
  const ll::Ref<ll::GameObject> firstFace = cell._cellFaceImageObj;
  cell.entityIconData = &empty;
  cell.Init(board.Record("data/bow1"), {}, 100, 10, 0);
  board.Step();
  EXPECT_EQ(cell.typeIconImage->sprite, nullptr);
  EXPECT_FALSE(cell.typeIconImage->enabled);
  EXPECT_FALSE(firstFace);
  EXPECT_EQ(cell.faceImageParent->Object().Children().size(), 1u);
}

}  // namespace
