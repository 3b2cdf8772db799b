// The pointer path: hit tests, bubbling to handlers, drags and drops, clicks, several fingers.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/Text.h"
#include "tests/ui/UiTestSupport.h"

namespace {

using Calls = std::vector<std::string>;
using uitest::Element;

constexpr double kFrame = 1.0 / 60;

class UiPointer : public ::testing::Test {
 protected:
  // The handlers write into one record shared by all worlds, so what an earlier test left there
  // must go first.
  void SetUp() override { uitest::Calls().clear(); }
  ll::PointerInput& Input() { return world.Get<ll::PointerInput>(); }
  ll::World world;
};

TEST_F(UiPointer, PressBubblesFromTheHitElementToTheNearestHandler) {
  auto& panel = Element(world, "Panel", {{0, 0}, {400, 400}});
  auto& catcher = panel.AddComponent<uitest::DownCatcher>();
  auto& icon = Element(world, "Icon", {{100, 100}, {200, 200}}, &panel);
  Element(world, "Badge", {{120, 120}, {140, 140}}, &icon);  // no handler of its own either

  // The point lies inside all three nested elements. Badge is hit, and the press climbs past Icon
  // to Panel, the first one with a handler.
  uitest::Tap(world, {130, 130});
  EXPECT_EQ(uitest::Calls(), (Calls{"down Panel"}));
  EXPECT_EQ(catcher.last.pressed.TryGet()->Name(), "Badge");  // the topmost element hit, not the handler
  EXPECT_EQ(catcher.last.position, (ll::Vec2{130, 130}));
}

TEST_F(UiPointer, TheTopmostElementThatCatchesHitsGetsThePress) {
  struct Case {
    const char* what;
    std::function<void(ll::GameObject& front)> change;
    const char* receiver;
  };
  // Back and Front both have a press handler and overlap at the tapped point, so the receiver
  // shows which of them was hit. Each change acts on Front alone.
  const Case cases[] = {
      {"the later sibling is on top", [](ll::GameObject&) {}, "down Front"},
      {"hit-testing off lets the press through", [](ll::GameObject& f) { f.GetComponent<ll::Image>()->raycastTarget = false; },
       "down Back"},
      {"a disabled image is not hit", [](ll::GameObject& f) { f.GetComponent<ll::Image>()->enabled = false; }, "down Back"},
      {"an inactive element is not hit", [](ll::GameObject& f) { f.SetActive(false); }, "down Back"},
      {"a label that catches hits is hit",
       [](ll::GameObject& f) {
         // With the image out of the way, only the label can make Front catch the press.
         f.GetComponent<ll::Image>()->raycastTarget = false;
         f.AddComponent<ll::Text>().raycastTarget = true;
       },
       "down Front"},
      {"a label that does not is passed through",
       [](ll::GameObject& f) {
         f.GetComponent<ll::Image>()->raycastTarget = false;
         // The label keeps its default here, which lets hits through.
         f.AddComponent<ll::Text>();
       },
       "down Back"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A world per case, as the changes to Front would otherwise carry over into the next one.
    ll::World caseWorld;
    // SetUp clears the record once per test, not once per case.
    uitest::Calls().clear();
    Element(caseWorld, "Back", {{0, 0}, {300, 300}}).AddComponent<uitest::DownCatcher>();
    auto& front = Element(caseWorld, "Front", {{100, 100}, {400, 400}});
    front.AddComponent<uitest::DownCatcher>();
    c.change(front);
    // (200, 200) is inside Back, which ends at 300, and inside Front, which starts at 100.
    uitest::Tap(caseWorld, {200, 200});
    EXPECT_EQ(uitest::Calls(), (Calls{c.receiver}));
  }
}

TEST_F(UiPointer, ChildrenAreHitBeforeTheirParentsAndNothingOutsideIsHit) {
  auto& parent = Element(world, "Parent", {{0, 0}, {300, 300}});
  auto& child = Element(world, "Child", {{50, 50}, {100, 100}}, &parent);
  // (75, 75) is inside both rectangles, so only the order decides; (200, 200) is past the child's
  // edge at 100 and leaves the parent.
  EXPECT_EQ(ll::HitTest(world, {75, 75}), &child);
  EXPECT_EQ(ll::HitTest(world, {200, 200}), &parent);
  EXPECT_EQ(ll::HitTest(world, {500, 500}), nullptr);
}

TEST_F(UiPointer, DropReachesItsTargetBeforeTheDragEnds) {
  auto& cell = Element(world, "Cell", {{0, 0}, {100, 100}});
  auto& draggable = cell.AddComponent<uitest::Draggable>();
  auto& pad = Element(world, "Pad", {{500, 0}, {700, 200}});
  pad.AddComponent<uitest::DropCatcher>();
  Element(world, "Slot", {{550, 50}, {600, 100}}, &pad);  // the drop bubbles up from it

  // Input is queued and handed out in the pointer phase of the next step, so each stage of the
  // gesture gets a frame.
  Input().Down(0, {50, 50});
  Input().Move(0, {55, 50});  // within the threshold: not yet a drag
  world.Step(kFrame);
  EXPECT_TRUE(uitest::Calls().empty());
  // 250 across from the press, far past the threshold: this one move both begins the drag and
  // counts as its first step.
  Input().Move(0, {300, 60});
  // Both moves arrive in the same frame and are still reported one by one, not merged into the
  // last.
  Input().Move(0, {575, 75});
  world.Step(kFrame);
  Input().Up(0, {575, 75});
  world.Step(kFrame);
  // The drop comes before the end, so the receiver can still deal with a drag in progress. It is
  // told the name of the dragged object.
  EXPECT_EQ(uitest::Calls(), (Calls{"begin Cell", "drag Cell", "drag Cell", "drop Pad Cell", "end Cell"}));
  // The early wobble to (55, 50) is missing: moves made before the drag began are not reported
  // afterwards.
  EXPECT_EQ(draggable.dragPositions, (std::vector<ll::Vec2>{{300, 60}, {575, 75}}));
}

TEST_F(UiPointer, ADragReleasedOverNothingOnlyEnds) {
  Element(world, "Cell", {{0, 0}, {100, 100}}).AddComponent<uitest::Draggable>();
  Element(world, "Pad", {{500, 0}, {700, 200}}).AddComponent<uitest::DropCatcher>();
  // Press, move and release all fall into one frame and must be played back in order, none of them
  // lost.
  Input().Down(0, {50, 50});
  Input().Move(0, {900, 900});
  Input().Up(0, {900, 900});
  world.Step(kFrame);
  EXPECT_EQ(uitest::Calls(), (Calls{"begin Cell", "drag Cell", "end Cell"}));
}

TEST_F(UiPointer, APressClicksUnlessItBecameADrag) {
  struct Case {
    const char* what;
    bool draggableParent;
    std::vector<ll::Vec2> moves;  // the release is at the last one
    Calls expected;
  };
  // The presses start at (150, 150), so the moves to 159 and 161 are 9 and 11 away and put the
  // threshold between those distances. In the fourth case nothing above the button can be dragged,
  // so distance does not matter: what counts is that the release is over the pressed button. In
  // the last case it is not, and no call is expected.
  const Case cases[] = {
      {"a still press clicks", true, {{150, 150}}, {"click Button"}},
      {"a wobble within the threshold still clicks", true, {{159, 150}}, {"click Button"}},
      {"past the threshold it drags instead", true, {{161, 150}}, {"begin Row", "drag Row", "end Row"}},
      {"with nothing to drag, moving away and back still clicks", false, {{500, 500}, {150, 150}}, {"click Button"}},
      {"released off the button it does not click", false, {{500, 500}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ll::World caseWorld;
    uitest::Calls().clear();
    auto& row = Element(caseWorld, "Row", {{0, 0}, {1000, 1000}});
    // Row is the button's parent, so the drag bubbles to it from a press that landed on the
    // button.
    if (c.draggableParent) row.AddComponent<uitest::Draggable>();
    Element(caseWorld, "Button", {{100, 100}, {200, 200}}, &row).AddComponent<uitest::ClickCatcher>();
    auto& input = caseWorld.Get<ll::PointerInput>();
    input.Down(0, {150, 150});
    for (ll::Vec2 m : c.moves) input.Move(0, m);
    // The release repeats the last move's position, so it adds no movement of its own.
    input.Up(0, c.moves.back());
    caseWorld.Step(kFrame);
    EXPECT_EQ(uitest::Calls(), c.expected);
  }
}

TEST_F(UiPointer, ADisabledButtonIgnoresPressesAndSwallowsTheirClicks) {
  auto& panel = Element(world, "Panel", {{0, 0}, {400, 400}});
  // Records a click if one ever bubbles past the button, which is checked after both taps.
  panel.AddComponent<uitest::ClickCatcher>();
  auto& button = Element(world, "Buy", {{100, 100}, {200, 200}}, &panel).AddComponent<ll::Button>();
  int clicks = 0;
  button.onClick.AddListener(button, [&] { ++clicks; });

  uitest::Tap(world, {150, 150});
  EXPECT_EQ(clicks, 1);

  button.SetInteractable(false);
  // The disabled button still takes the hit. Were it skipped, the click would climb to the panel
  // and appear in the record.
  uitest::Tap(world, {150, 150});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(uitest::Calls().empty());  // the panel behind does not get the click either

  // Pressed while disabled, released once enabled again: still no click.
  Input().Down(0, {150, 150});
  world.Step(kFrame);
  // Enabling comes between press and release: whether a click may follow is settled at the press,
  // so the release alone must not fire it.
  button.SetInteractable(true);
  Input().Up(0, {150, 150});
  world.Step(kFrame);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointer, FingersAreIndependentAndCountedWhileDown) {
  // The two elements lie apart, so each finger has a target of its own and the calls show which
  // finger caused them.
  auto& cell = Element(world, "Cell", {{0, 0}, {100, 100}});
  cell.AddComponent<uitest::Draggable>();
  auto& buttonObject = Element(world, "Button", {{500, 500}, {600, 600}});
  auto& catcher = buttonObject.AddComponent<uitest::DownCatcher>();
  buttonObject.AddComponent<uitest::ClickCatcher>();

  Input().Down(0, {50, 50});
  Input().Down(1, {550, 550});
  EXPECT_EQ(Input().TouchCount(), 0);  // nothing is delivered before the frame's pointer phase
  world.Step(kFrame);
  EXPECT_EQ(Input().TouchCount(), 2);
  // The handler for finger 1 already sees both: finger 0 went down earlier in the same queue, and
  // a finger is counted before its own press is delivered.
  EXPECT_EQ(catcher.touchesSeen, 2);
  EXPECT_EQ(catcher.last.fingerId, 1);

  Input().Move(0, {300, 300});  // finger 0 drags while finger 1 stays on the button
  Input().Up(1, {550, 550});
  world.Step(kFrame);
  EXPECT_EQ(Input().TouchCount(), 1);
  Input().Up(0, {300, 300});
  world.Step(kFrame);
  EXPECT_EQ(Input().TouchCount(), 0);
  // The click of finger 1 falls between the drag and the end of finger 0, so neither gesture
  // cancels the other. There is no drop, as (300, 300) is over neither element.
  EXPECT_EQ(uitest::Calls(), (Calls{"down Button", "begin Cell", "drag Cell", "click Button", "end Cell"}));
}

TEST_F(UiPointer, ADraggedObjectDestroyedMidwayGetsNoEndAndBreaksNothing) {
  auto& cell = Element(world, "Cell", {{0, 0}, {100, 100}});
  cell.AddComponent<uitest::Draggable>();
  Element(world, "Pad", {{500, 0}, {700, 200}}).AddComponent<uitest::DropCatcher>();
  Input().Down(0, {50, 50});
  Input().Move(0, {300, 50});
  // The drag has to be under way before the object goes, so that the input still holds on to it.
  world.Step(kFrame);
  world.Destroy(cell);
  world.Step(kFrame);  // removed at the end of this frame
  Input().Move(0, {600, 100});
  // Released over Pad, so there is a receiver left although the dragged object is gone.
  Input().Up(0, {600, 100});
  world.Step(kFrame);
  // The drop is still delivered, with no dragged object to name. The end would go to the destroyed
  // object's own handler, so there is none.
  EXPECT_EQ(uitest::Calls(), (Calls{"begin Cell", "drag Cell", "drop Pad <none>"}));
  EXPECT_EQ(Input().TouchCount(), 0);
}

TEST_F(UiPointer, MovesAndReleasesOfFingersThatAreNotDownAreIgnored) {
  Element(world, "Cell", {{0, 0}, {100, 100}}).AddComponent<uitest::Draggable>();
  // The point is on the draggable cell: a move taken for a press or a drag would leave a call
  // behind.
  Input().Move(0, {50, 50});
  // A finger never seen before must not bring the count below zero.
  Input().Up(3, {50, 50});
  world.Step(kFrame);
  EXPECT_TRUE(uitest::Calls().empty());
  EXPECT_EQ(Input().TouchCount(), 0);
}

}  // namespace
