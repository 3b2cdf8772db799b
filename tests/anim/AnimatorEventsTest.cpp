// When animation events fire, how states follow each other, and what Play does.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/anim/AnimFixtures.h"

namespace {

using animtest::AnimationFile;
using animtest::Stage;
using animtest::Striker;
using animtest::UnitTemplate;

// One animation played for `frames` steps and the calls it must make, written as Name@frame.
// `animatorFields` is extra JSON for the Animator component; empty adds nothing to it.
struct EventCase {
  const char* what;
  std::string states;
  int frames;  // of 1/8 s
  std::vector<std::string> expected;
  std::string animatorFields = "";
};

// A state of 1 s advances 1/8 a frame: frame k covers normalised times [(k-1)/8, k/8).
const std::vector<EventCase>& EventCases() {
  // Two cases worked through. At speed 2 a frame covers 0.25, so time 0.5 falls in frame 3, [0.5,
  // 0.75), and again in frame 7. Windup lasts 0.1875 s: frame 2 needs only 0.0625 s to end it, and
  // the other 0.0625 s goes to Swing, which fires Attack in that same frame. Swing then stands at
  // 0.9375 after frame 9 and passes 1 in frame 10, hence Attack@10.
  static const std::vector<EventCase> cases = {
      {"looping: once per loop, at 0 and at 1 too",
       R"([{"name": "Run", "length": 1, "loop": true, "events": [
            {"time": 0, "call": "Attack"}, {"time": 0.5, "call": "Land"}, {"time": 1, "call": "Recover"}]}])",
       17,
       {"Attack@1", "Land@5", "Recover@8", "Attack@9", "Land@13", "Recover@16", "Attack@17"}},
      {"non-looping: once, then the held last frame fires nothing",
       R"([{"name": "Die", "length": 1, "events": [
            {"time": 0, "call": "Attack"}, {"time": 0.5, "call": "Land"}, {"time": 1, "call": "Recover"}]}])",
       20,
       {"Attack@1", "Land@5", "Recover@8"}},
      {"an event exactly where a frame ends fires in the next frame, once",
       R"([{"name": "Run", "length": 1, "loop": true, "events": [{"time": 0.25, "call": "Land"}]}])", 11,
       {"Land@3", "Land@11"}},
      {"a frame that spans two loops fires twice",
       R"([{"name": "Spin", "length": 0.0625, "loop": true, "events": [{"time": 0.5, "call": "Land"}]}])", 2,
       {"Land@1", "Land@1", "Land@2", "Land@2"}},
      {"events passed in one frame fire in time order, not authored order",
       R"([{"name": "Hit", "length": 0.125, "events": [{"time": 0.75, "call": "Land"}, {"time": 0.25, "call": "Attack"}]}])",
       3,
       {"Attack@1", "Land@1"}},
      {"speed scales the delta",
       R"([{"name": "Run", "length": 1, "loop": true, "events": [{"time": 0.5, "call": "Land"}]}])", 8,
       {"Land@3", "Land@7"}, R"("speed": 2)"},
      {"a state that ends hands its spare time to the next one",
       R"([{"name": "Windup", "length": 0.1875, "next": "Swing", "events": [{"time": 1, "call": "Recover"}]},
           {"name": "Swing", "length": 1, "loop": true, "events": [{"time": 0, "call": "Attack"}]}])",
       10,
       {"Recover@2", "Attack@2", "Attack@10"}},
  };
  return cases;
}

TEST(AnimatorEvents, FireExactlyOnceEachTimeTheirTimeIsPassed) {
  for (auto& c : EventCases()) {
    // A new stage per case starts the frame count again, which the @frame numbers depend on.
    Stage stage({{"anims/A.json", AnimationFile(c.states)}, {"templates/Unit.json", UnitTemplate(c.animatorFields)}});
    ASSERT_EQ(stage.Errors(), "") << c.what;
    auto& unit = stage.Spawn();
    stage.Frames(c.frames);
    EXPECT_EQ(unit.GetComponent<Striker>()->calls, c.expected) << c.what;
  }
}

// Run is listed first and no initial state is given, so it is the one that starts. Its event at
// time 0 marks the beginning of each loop.
const char* kRun = R"([{"name": "Run", "length": 1, "loop": true, "events": [{"time": 0, "call": "Attack"}]},
                       {"name": "Idle", "length": 0.5, "loop": true}])";

TEST(AnimatorEvents, NothingAdvancesOrFiresAtTimeScaleZero) {
  Stage stage({{"anims/A.json", AnimationFile(kRun)}, {"templates/Unit.json", UnitTemplate()}});
  ASSERT_EQ(stage.Errors(), "");
  auto& unit = stage.Spawn();
  auto* animator = unit.GetComponent<ll::Animator>();
  stage.world.SetTimeScale(0);
  stage.Frames(5);
  animator->Play("Run");  // a restart while paused fires nothing either
  stage.Frames(5);
  EXPECT_TRUE(unit.GetComponent<Striker>()->calls.empty());
  EXPECT_EQ(animator->NormalizedTime(), 0);
  stage.world.SetTimeScale(1);
  stage.Frames(1);
  // The frame counter goes on while time stands still: after 5 + 5 paused frames, the first moving
  // one is frame 11. The event at time 0 has waited for time to move and fires once there.
  EXPECT_EQ(unit.GetComponent<Striker>()->calls, std::vector<std::string>{"Attack@11"});
}

TEST(AnimatorEvents, PlayRestartsUnlessAskedToKeepTheCurrentStatesTime) {
  Stage stage({{"anims/A.json", AnimationFile(kRun)}, {"templates/Unit.json", UnitTemplate()}});
  ASSERT_EQ(stage.Errors(), "");
  auto& unit = stage.Spawn();
  auto* animator = unit.GetComponent<ll::Animator>();
  auto& calls = unit.GetComponent<Striker>()->calls;
  EXPECT_EQ(animator->CurrentState(), "Run");
  stage.Frames(3);
  // Passing false keeps the time when the state is already playing: 3 frames of 1/8 give 0.375
  // before and after.
  animator->Play("Run", false);
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.375f);
  animator->Play("Run");
  EXPECT_EQ(animator->NormalizedTime(), 0);
  stage.Frames(1);  // the restarted loop passes its time 0 again
  EXPECT_EQ(calls, (std::vector<std::string>{"Attack@1", "Attack@4"}));

  animator->Play("Idle", false);  // another state always starts from its beginning
  EXPECT_EQ(animator->CurrentState(), "Idle");
  EXPECT_EQ(animator->NormalizedTime(), 0);
  // An unknown name leaves the current state as it is.
  animator->Play("Nope");
  EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST(AnimatorEvents, LoopingTimeCountsTheLoopsDone) {
  Stage stage({{"anims/A.json", AnimationFile(kRun)}, {"templates/Unit.json", UnitTemplate()}});
  ASSERT_EQ(stage.Errors(), "");
  auto* animator = stage.Spawn().GetComponent<ll::Animator>();
  // 18 frames of 1/8 are two whole loops and a quarter; the normalised time is not wrapped back to
  // 0..1.
  stage.Frames(18);
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 2.25f);
}

TEST(AnimatorEvents, StatesChainThroughNextAndTheLastHoldsItsEnd) {
  Stage stage({{"anims/A.json", AnimationFile(R"([
                  {"name": "Idle", "length": 1, "loop": true},
                  {"name": "Attack", "length": 0.25, "next": "Recover"},
                  {"name": "Recover", "length": 0.25}])",
                                              "Attack")},
               {"templates/Unit.json", R"({"kind": "Template", "name": "Board", "children": [{"name": "Unit",
                  "components": [{"type": "Animator", "controller": "anims/A"}]}]})"}});
  ASSERT_EQ(stage.Errors(), "");
  std::ostringstream trace;
  // The trace output is set before Spawn, because the first state is reported while the unit is
  // created, at frame 0.
  stage.world.GetTrace().SetOutput(&trace);
  auto& board = stage.Spawn();
  auto* animator = board.Children().at(0)->GetComponent<ll::Animator>();
  EXPECT_EQ(animator->CurrentState(), "Attack");  // the authored initial state, not the first
  stage.Frames(2);
  EXPECT_EQ(animator->CurrentState(), "Recover");
  // Recover ends after 2 of these 4 frames. With no `next` and no loop it stays at time 1 for the
  // rest.
  stage.Frames(4);
  EXPECT_EQ(animator->CurrentState(), "Recover");
  EXPECT_EQ(animator->NormalizedTime(), 1);

  std::vector<std::string> states;
  std::istringstream lines(trace.str());
  for (std::string line; std::getline(lines, line);) {
    auto event = nlohmann::json::parse(line);
    // The trace holds one JSON object per line, and other types of event are passed over.
    if (event["type"] != "anim") continue;
    EXPECT_EQ(event["object"], "Board/Unit");
    states.push_back(std::to_string(event["frame"].get<int>()) + " " + event["state"].get<std::string>());
  }
  // Holding the end adds no third entry.
  EXPECT_EQ(states, (std::vector<std::string>{"0 Attack", "2 Recover"}));
}

TEST(AnimatorEvents, AnEventThatPlaysAStateEndsTheOldStatesFrame) {
  Stage stage({{"anims/A.json", AnimationFile(R"([
                  {"name": "Swing", "length": 0.125, "events": [{"time": 0.25, "call": "Attack"}, {"time": 0.5, "call": "Land"}]},
                  {"name": "Idle", "length": 1, "loop": true, "events": [{"time": 0, "call": "Recover"}]}])")},
               {"templates/Unit.json", UnitTemplate()}});
  ASSERT_EQ(stage.Errors(), "");
  auto& unit = stage.Spawn();
  auto* striker = unit.GetComponent<Striker>();
  // Both of Swing's events lie within frame 1. Attack's call switches to Idle, so Land, later in
  // the same frame, is dropped; Idle gets none of that frame's remaining time, and its event at
  // time 0 waits for frame 2.
  striker->onAttack = [](Striker& s) { s.GetComponent<ll::Animator>()->Play("Idle"); };
  stage.Frames(2);
  EXPECT_EQ(striker->calls, (std::vector<std::string>{"Attack@1", "Recover@2"}));
  EXPECT_EQ(unit.GetComponent<ll::Animator>()->CurrentState(), "Idle");
}

// A state held at its end lets its animator sleep; played again by another animator's event, it
// advances in that same frame if its turn (creation order) has not passed yet, else in the next.
TEST(AnimatorEvents, AHeldAnimatorPlayedAgainKeepsItsTurnInTheFrame) {
  Stage stage({{"anims/A.json", AnimationFile(R"([
                  {"name": "Hold", "length": 0.125, "events": [{"time": 1, "call": "Recover"}]},
                  {"name": "Beat", "length": 1, "loop": true, "events": [{"time": 0.25, "call": "Attack"}]}])",
                                              "Hold")},
               {"templates/Unit.json", UnitTemplate()}});
  ASSERT_EQ(stage.Errors(), "");
  auto& before = stage.Spawn();
  auto& caller = stage.Spawn();
  auto& after = stage.Spawn();
  // Played before the first frame, so the caller never reaches Hold's end and records no Recover.
  caller.GetComponent<ll::Animator>()->Play("Beat");
  // Beat passes 0.25 in frame 3. `before` has had its turn by then and plays Hold in frame 4;
  // `after` still has its turn to come and plays it in frame 3. Hold lasts one frame, so its
  // Recover at time 1 fires in the frame it plays.
  caller.GetComponent<Striker>()->onAttack = [&](Striker&) {
    before.GetComponent<ll::Animator>()->Play("Hold");
    after.GetComponent<ll::Animator>()->Play("Hold");
  };
  stage.Frames(5);
  EXPECT_EQ(before.GetComponent<Striker>()->calls, (std::vector<std::string>{"Recover@1", "Recover@4"}));
  EXPECT_EQ(after.GetComponent<Striker>()->calls, (std::vector<std::string>{"Recover@1", "Recover@3"}));
  EXPECT_EQ(caller.GetComponent<Striker>()->calls, (std::vector<std::string>{"Attack@3"}));
}

TEST(AnimatorEvents, OnlyLiveActiveObjectsAnimate) {
  Stage stage({{"anims/A.json", AnimationFile(kRun)}, {"templates/Unit.json", UnitTemplate()}});
  ASSERT_EQ(stage.Errors(), "");
  auto& sleeper = stage.Spawn();
  auto& doomed = stage.Spawn();
  auto& runner = stage.Spawn();
  sleeper.SetActive(false);
  // The reference `doomed` is not to be used once the next frame has removed the object.
  stage.world.Destroy(doomed);
  stage.Frames(1);  // removes the destroyed one, whose animator leaves the animation system
  stage.Frames(8);
  EXPECT_TRUE(sleeper.GetComponent<Striker>()->calls.empty());
  EXPECT_EQ(sleeper.GetComponent<ll::Animator>()->NormalizedTime(), 0);
  // 9 frames in all: the loop begins in frames 1 and 9, undisturbed by the removal of the animator
  // created before it.
  EXPECT_EQ(runner.GetComponent<Striker>()->calls, (std::vector<std::string>{"Attack@1", "Attack@9"}));
}

TEST(AnimatorEvents, AnAnimatorAddedInCodeStartsWhenGivenAController) {
  Stage stage({{"anims/A.json", AnimationFile(kRun)}, {"templates/Unit.json", UnitTemplate()}});
  ASSERT_EQ(stage.Errors(), "");
  auto& object = stage.world.CreateObject("Coded");
  auto& striker = object.AddComponent<Striker>();
  auto& animator = object.AddComponent<ll::Animator>();
  // With no controller the frame plays nothing and the state name stays empty.
  stage.Frames(1);
  EXPECT_EQ(animator.CurrentState(), "");
  // The animation starts at time 0 in the first frame that finds a controller, so Attack is
  // recorded at frame 2 rather than 1.
  animator.controller = stage.db->Get<ll::AnimationController>("anims/A");
  stage.Frames(1);
  EXPECT_EQ(animator.CurrentState(), "Run");
  EXPECT_EQ(striker.calls, std::vector<std::string>{"Attack@2"});
}

}  // namespace
