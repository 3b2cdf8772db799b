// The shipped board tells the player what it is about to do: a price the purse cannot pay, time
// slowed by a finger, a cell over the trash can, a cell about to be sent.
#include <gtest/gtest.h>

#include <sstream>

#include "Scripts/Managers/IngameCost.h"
#include "Scripts/Merge/Cell.h"
#include "Scripts/Merge/SendWarning.h"
#include "Scripts/Merge/TrashCanLight.h"
#include "Scripts/UI/ShortfallLook.h"
#include "Scripts/UI/SlowMotionSign.h"
#include "app/ScriptDriver.h"
#include "app/Session.h"
#include "platform/ui/PointerInput.h"
#include "tests/support/TempContent.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// Owns a whole headless game for one test. The session is declared last, so it is destroyed first,
// while the streams and the temporary directory given to it still exist.
class Board {
 public:
  // Opening can fail and leave the session null. World() and everything built on it dereference
  // the session, so each test asserts it first.
  explicit Board(bool skipTutorial = true) {
    options.content = LASTLINE_SHIPPED_CONTENT;
    options.dataDir = data.Path();
    options.skipTutorial = skipTutorial;
    session = lastline::Session::Open(options, err, trace);
  }
  ll::World& World() { return session->World(); }
  // RunFor takes the time to stop at, not a duration, so the current time is added. The unscaled
  // clock makes the span the same when the game is slowed or paused.
  void Run(double seconds) { session->RunFor(World().Time().unscaledTime + seconds, kFrame); }
  IngameCost& Purse() { return *World().FindFirst<IngameCost>(); }
  ll::GameObject& Object(const std::string& path) {
    ll::GameObject* object = lastline::FindObjectByPath(World(), path);
    // Returning a reference leaves no way to report a missing object, so a wrong path throws and
    // the test's failure names it.
    if (!object) throw std::runtime_error("no " + path);
    return *object;
  }
  ll::Vec2 CentreOf(const std::string& path) { return Object(path).GetComponent<ll::RectTransform>()->ScreenRect().Center(); }
  /// Buys the first unit with money given for it and returns its cell (none if the buy failed).
  Cell* BuyOne() {
    Run(0.2);  // the stage's first frame builds the bar
    Purse().AddMoney(1000);
    lastline::PressObject(World(), *Object("Canvas/Board/PurchaseBar").Children().front());
    Run(0.2);
    // Takes the first cell found anywhere, which is the bought one only as long as the board had
    // none before.
    return World().FindFirst<Cell>();
  }

  test::TempDir data;
  lastline::Options options;
  std::ostringstream err, trace;
  std::unique_ptr<lastline::Session> session;
};

TEST(ShippedFeedback, APurchaseButtonLooksShortWhileThePurseCannotPayAndStaysPressable) {
  Board board;
  ASSERT_NE(board.session, nullptr) << board.err.str();
  board.Run(0.2);  // the purse starts empty
  auto buttons = board.World().FindAll<ShortfallLook>();
  ASSERT_FALSE(buttons.empty());
  // Colours sampled while the purse is short, in the order of `buttons`, so index i below compares
  // a button with itself.
  std::vector<ll::Color> shortPrice, shortFace;
  for (auto* look : buttons) {
    EXPECT_TRUE(look->ShowsShort());
    EXPECT_TRUE(look->buttonUI->button->IsInteractable()) << "the purse must not switch the button off";
    shortPrice.push_back(look->buttonUI->priceText->color);
    shortFace.push_back(look->face->color);
  }
  board.Purse().AddMoney(1000);
  board.Run(kFrame * 2);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_FALSE(buttons[i]->ShowsShort());
    EXPECT_TRUE(buttons[i]->buttonUI->button->IsInteractable());
    ll::Color price = buttons[i]->buttonUI->priceText->color, face = buttons[i]->face->color;
    // Only the red channel is compared for the price, while the face is judged by the sum of its
    // three channels as a measure of brightness.
    EXPECT_NE(price.r, shortPrice[i].r) << "the price looks the same either way";
    EXPECT_GT(face.r + face.g + face.b, shortFace[i].r + shortFace[i].g + shortFace[i].b) << "the short face is not dimmer";
  }
}

TEST(ShippedFeedback, TheSlowMotionFrameShowsWhileAFingerSlowsTheGameButNotInAPause) {
  struct Case {
    bool tutorial;  // shown, so the game is paused
    bool fingerDown;
    bool frameShown;
  };
  for (Case c : {Case{false, false, false}, Case{false, true, true}, Case{true, true, false}}) {
    // The flag is inverted because Board takes whether to skip the tutorial, not whether to show
    // it.
    Board board(!c.tutorial);
    ASSERT_NE(board.session, nullptr) << board.err.str();
    board.Run(0.5);
    if (c.fingerDown) board.World().Get<ll::PointerInput>().Down(1, {540, 1200});
    board.Run(0.3);
    auto* sign = board.World().FindFirst<SlowMotionSign>();
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->sign->enabled, c.frameShown) << "tutorial " << c.tutorial << ", finger " << c.fingerDown;
    if (!c.fingerDown) continue;
    board.World().Get<ll::PointerInput>().Up(1, {540, 1200});
    board.Run(0.3);
    EXPECT_FALSE(sign->sign->enabled) << "the frame outlasts the finger";
  }
}

// The shipped board with one cell bought on it, just starting its wait.
class ShippedBoughtCell : public ::testing::Test {
 protected:
  // A fatal assertion here keeps the test body from running, so the tests can use `bought` without
  // a null check.
  void SetUp() override {
    ASSERT_NE(board.session, nullptr) << board.err.str();
    bought = board.BuyOne();
    ASSERT_NE(bought, nullptr) << "the purchase made no cell";
  }
  Board board;
  Cell* bought = nullptr;
};

TEST_F(ShippedBoughtCell, TheTrashCanLightsOnlyWhileTheDraggedCellIsOverIt) {
  Cell& cell = *bought;
  auto& pointer = board.World().Get<ll::PointerInput>();
  // Taken before the drag begins and kept, because the same point serves later to bring the finger
  // back off the can.
  ll::Vec2 from = cell.Object().GetComponent<ll::RectTransform>()->ScreenRect().Center();
  pointer.Down(0, from);
  board.Run(kFrame);
  pointer.Move(0, from + ll::Vec2{0, 40});  // a drag: the can appears, not yet under the finger
  board.Run(kFrame * 2);
  auto* light = board.World().FindFirst<TrashCanLight>();
  ASSERT_NE(light, nullptr) << "the can is not shown during a drag";
  EXPECT_FALSE(light->light->enabled);
  ll::Vec2 can = board.CentreOf("Canvas/Board/TrashCan");
  pointer.Move(0, can);
  board.Run(kFrame * 2);
  EXPECT_TRUE(light->light->enabled) << "over the can";
  ll::Rect bar = board.Object("Canvas/Board/PurchaseBar").GetComponent<ll::RectTransform>()->ScreenRect();
  ll::Rect bin = board.Object("Canvas/Board/TrashCan").GetComponent<ll::RectTransform>()->ScreenRect();
  // One box must lie wholly above or below the other; edges that just touch pass, as with a bar
  // over 100 to 300 and a can over 300 to 400.
  EXPECT_TRUE(bin.max.y <= bar.min.y || bin.min.y >= bar.max.y) << "the can covers the purchase bar";
  pointer.Move(0, from);
  board.Run(kFrame * 2);
  EXPECT_FALSE(light->light->enabled) << "away from the can";
  // The finger is lifted away from the can, so the drag does not end in a drop on it.
  pointer.Up(0, from);
  board.Run(kFrame * 2);
}

TEST_F(ShippedBoughtCell, ItWarnsThroughTheLastOfItsWaitAndNotBefore) {
  Cell& cell = *bought;
  // The reference turns false once the cell is destroyed, which is what ends the loop below.
  ll::Ref<Cell> kept(cell);
  auto* warning = cell.Object().GetComponent<SendWarning>();
  ASSERT_NE(warning, nullptr);
  const float wait = cell.Data()->spawnCooldown;
  ASSERT_GT(wait, warning->warnSeconds) << "the whole wait would be a warning";
  bool warnedEarly = false, warnedLate = false;
  while (kept) {
    // Read before the frame runs, while Warns() is asked after it, so the two can differ by a
    // frame. The margin of two frames, 1/30 s, absorbs this: with a warning of 1 s, 1.05 s left
    // counts as early, 0.95 s as late, and 1.02 s is not judged.
    float left = wait - kept->time;
    board.Run(kFrame);
    // The cell can go during the frame just run, and `warning` is a component of the same object,
    // so neither may be touched after that.
    if (!kept) break;
    if (left > warning->warnSeconds + 2 * kFrame) warnedEarly |= warning->Warns();
    else if (left < warning->warnSeconds - 2 * kFrame) warnedLate |= warning->Warns();
  }
  EXPECT_FALSE(warnedEarly);
  EXPECT_TRUE(warnedLate);
}

}  // namespace
