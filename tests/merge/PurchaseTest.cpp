// The purchase bar: one button per unit kind of the stage, the buy action, and buttons that switch
// off while the selected pad is full.
#include <gtest/gtest.h>

#include "Scripts/UI/TextSpawner.h"
#include "platform/ui/Text.h"
#include "tests/merge/BoardFixture.h"

namespace {

using boardtest::Board;
using boardtest::Placed;

// Children come back in bar order, so an index here is the place of a unit in the stage's offer.
// Destroyed buttons are passed over because they can stay among the children until their frame
// ends.
std::vector<ButtonUI*> Buttons(Board& board) {
  std::vector<ButtonUI*> buttons;
  for (ll::GameObject* child : board.Bar().Object().Children())
    if (!child->IsDestroyed()) buttons.push_back(child->GetComponent<ButtonUI>());
  return buttons;
}

ll::Vec2 CentreOf(ButtonUI& button) { return button.GetComponent<ll::RectTransform>()->ScreenRect().Center(); }

// A toast is recognised by its object's name alone, so other labels in the world do not disturb
// the result.
std::vector<std::string> Toasts(Board& board) {
  std::vector<std::string> texts;
  for (auto* text : board.World().FindAll<ll::Text>())
    if (text->Object().Name() == "Toast") texts.push_back(text->text);
  return texts;
}

TEST(PurchaseBar, ShowsTheStagesUnitsInOrderAndTheNextStageReplacesThemWithoutLeftovers) {
  Board board;
  std::vector<const EntityData*> offered;
  std::vector<std::string> prices;
  for (ButtonUI* button : Buttons(board)) {
    offered.push_back(button->_entityData);
    prices.push_back(button->priceText->text);
    // The face object is optional. Where there is one it must be the first child of its parent.
    if (button->_faceImageObj) {
      EXPECT_EQ(button->faceImageParent->Object().Children().front(), &*button->_faceImageObj);
    }
    EXPECT_EQ(button->typeIconImage->sprite, button->entityIconData->GetIcon(button->_entityData->entityType));
  }
  EXPECT_EQ(offered, (std::vector<const EntityData*>{&board.Record("data/sword1"), &board.Record("data/bow1"),
                                                     &board.Record("data/unit")}));
  EXPECT_EQ(prices, (std::vector<std::string>{"10", "12", "10"}));
  EXPECT_FALSE(Buttons(board)[2]->_faceImageObj);  // a record without a face shows none

  // The new stage number takes effect with StartGame, and the step then lets the replaced buttons
  // leave the bar. The check after it counts raw children, not Buttons(), so a leftover that is
  // merely marked destroyed would fail it.
  board.Runner().Progress().SelectStage = 2;
  board.Runner().StartGame();
  board.Step();
  ASSERT_EQ(board.Bar().Object().Children().size(), 1u);
  EXPECT_EQ(Buttons(board)[0]->_entityData, &board.Record("data/bow1"));
}

TEST(PurchaseBar, APriceEqualToTheMoneyBuysTheUnitOnTheSelectedPad) {
  Board board(0);
  // The purse starts at 0 here, so 10 is exactly the first unit's price and the purchase must
  // bring it back to 0. A strict comparison in the buy check would refuse it.
  board.Purse().AddMoney(10);
  board.Pads().SelectPad(1);
  board.Tap(CentreOf(*Buttons(board)[0]));
  EXPECT_EQ(board.Purse().Money(), 0);
  EXPECT_EQ(board.Cells(), (std::vector<Placed>{{"data/sword1", 1, 0}}));
  EXPECT_EQ(board.NewSounds(), (std::vector<std::string>{"Buy"}));
  EXPECT_TRUE(Toasts(board).empty());
}

TEST(PurchaseBar, TooLittleMoneyShowsTheToastAndChangesNothingElse) {
  Board board(0);
  // The purse is one short of the second button's price of 12, the closest amount that must be
  // refused.
  board.Purse().AddMoney(11);
  board.Tap(CentreOf(*Buttons(board)[1]));  // 12
  EXPECT_EQ(Toasts(board), (std::vector<std::string>{"Not Enough Money"}));
  EXPECT_EQ(board.Purse().Money(), 11);
  EXPECT_TRUE(board.Spawner().cells.empty());
  EXPECT_TRUE(board.NewSounds().empty());
}

TEST(PurchaseBar, ButtonsAreOffWhileTheSelectedPadIsFullAndOnTheFrameAfterAnotherIsSelected) {
  Board board;
  for (int i = 0; i < 4; ++i) board.Place("data/sword1", 0);
  // Filling the pad does not touch the buttons by itself; each one reads the pad's state in its
  // own step, so a frame has to pass first.
  board.Step();
  for (ButtonUI* button : Buttons(board)) EXPECT_FALSE(button->button->IsInteractable());
  // The later purchase of the same unit succeeds from this same balance, so the tap on the full
  // pad is refused for want of room and not of money.
  const int money = board.Purse().Money();
  board.Tap(CentreOf(*Buttons(board)[0]));
  EXPECT_EQ(board.Purse().Money(), money);
  EXPECT_EQ(board.Spawner().cells.size(), 4u);

  board.Pads().SelectPad(1);
  EXPECT_FALSE(Buttons(board)[0]->button->IsInteractable());  // the switch is each button's own step
  board.Step();
  for (ButtonUI* button : Buttons(board)) EXPECT_TRUE(button->button->IsInteractable());
  board.Tap(CentreOf(*Buttons(board)[0]));
  EXPECT_EQ(board.Purse().Money(), money - 10);
}

TEST(PurchaseBar, AGradeWithoutACellTemplateIsLoggedAndNotPaidFor) {
  Board board;
  // Templates are looked up by grade, so a list cut to one entry still covers grade 0 but not the
  // grade 1 of the first unit. The failed purchase must leave no trace but the log line: no
  // payment, no cell and no sound.
  board.Spawner().cellFabs.resize(1);
  const int money = board.Purse().Money();
  board.Tap(CentreOf(*Buttons(board)[0]));
  EXPECT_EQ(board.Purse().Money(), money);
  EXPECT_TRUE(board.Spawner().cells.empty());
  EXPECT_EQ(board.Logged().back(), "CellSpawner.CreateCell() : cellFab of grade 1 is not exist");
  EXPECT_TRUE(board.NewSounds().empty());
}

}  // namespace
