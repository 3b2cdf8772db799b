// The frame's fixed order and when each kind of step runs.
#include <gtest/gtest.h>

#include <map>

#include "platform/content/ObjectTree.h"
#include "platform/core/World.h"
#include "tests/support/Probe.h"
#include "tests/support/TempContent.h"

namespace {

using test::Events;
using test::Probe;

class FrameLoop : public ::testing::Test {
 protected:
  // The log is shared by the whole process, so each test starts by emptying it.
  void SetUp() override { Events().clear(); }
  Probe& AddProbe(ll::World& world, const std::string& label, ll::GameObject* parent = nullptr) {
    auto& object = world.CreateObject(label, parent);
    auto& probe = object.AddComponent<Probe>();
    // Object and probe get the same text, so an event reads the same whichever of the two names it
    // is built from.
    probe.label = label;
    return probe;
  }
};

TEST_F(FrameLoop, SceneCreationStepsAllRunBeforeAnyFirstFrameStep) {
  test::TempDir dir;
  ll::ContentErrors errors;
  auto db = test::LoadFiles(dir,
                            {{"scenes/S.json", R"({"kind": "Scene", "objects": [
                               {"name": "a", "components": [{"type": "Probe", "label": "a"}]},
                               {"name": "b", "components": [{"type": "Probe", "label": "b"}],
                                "children": [{"name": "c", "components": [{"type": "Probe", "label": "c"}]}]}]})"}},
                            errors);
  ASSERT_FALSE(errors.HasErrors());
  ll::World world;
  world.SetContent(db.get());
  ASSERT_TRUE(world.InstantiateScene("S"));
  world.Step(0.1);
  // The three kinds of step run as whole passes over the objects: each awake, then each start,
  // then each update. Within a pass the order is that of the scene file, with the child c directly
  // after its parent b.
  EXPECT_EQ(Events(), (std::vector<std::string>{"awake a", "awake b", "awake c", "start a", "start b", "start c",
                                                "update a", "update b", "update c"}));
}

TEST_F(FrameLoop, ObjectMadeDuringPerFrameStepStartsNextFrame) {
  ll::World world;
  auto& spawner = AddProbe(world, "spawner");
  bool spawned = false;
  spawner.onUpdate = [&](Probe& self) {
    // Without this guard the spawner would add another child in each frame and the second list
    // would grow.
    if (spawned) return;
    spawned = true;
    AddProbe(self.GetWorld(), "child");
  };
  world.Step(0.1);
  // The child wakes as soon as it is made, in the middle of the spawner's update, but gets neither
  // a start nor an update in that frame.
  EXPECT_EQ(Events(), (std::vector<std::string>{"awake spawner", "start spawner", "update spawner", "awake child"}));
  Events().clear();
  world.Step(0.1);
  // First-frame steps come before the per-frame steps of the whole world, so the new child starts
  // before the older spawner updates.
  EXPECT_EQ(Events(), (std::vector<std::string>{"start child", "update spawner", "update child"}));
}

TEST_F(FrameLoop, InactiveObjectsWaitForTheirFirstFrameStep) {
  ll::World world;
  auto& parent = world.CreateObject("parent");
  AddProbe(world, "child", &parent);
  // The child itself stays switched on; an inactive parent is enough to hold back its start and
  // updates. Its awake step had already run.
  parent.SetActive(false);
  world.Step(0.1);
  EXPECT_EQ(Events(), (std::vector<std::string>{"awake child"}));
  parent.SetActive(true);
  world.Step(0.1);
  EXPECT_EQ(Events(), (std::vector<std::string>{"awake child", "start child", "update child"}));
}

// Components whose objects turn active late start in creation order among those waiting, and in
// this frame only if their turn in it has not passed; from then on they step in creation order.
TEST_F(FrameLoop, LateStartersTakeTheirPlaceInCreationOrder) {
  ll::World world;
  std::map<std::string, ll::GameObject*> hidden;
  auto addHidden = [&](const std::string& label) -> Probe& {
    auto& parent = world.CreateObject("hides " + label);
    // The parent is switched off before the probe is added beneath it, so the probe has not been
    // active at any time until its parent is shown.
    parent.SetActive(false);
    hidden[label] = &parent;
    return AddProbe(world, label, &parent);
  };
  // The label is copied because the returned function outlives this call. The object is looked up
  // when the function runs, so show("j") may be built before j has been added.
  auto show = [&](const std::string& label) { return [&, label](Probe&) { hidden[label]->SetActive(true); }; };
  auto startsOf = [](int frames, ll::World& w) {
    std::vector<std::string> starts;
    for (int i = 0; i < frames; ++i) {
      Events().clear();
      w.Step(0.1);
      // Each entry pairs the frame number with the label: "start b" in frame 1 becomes "1 b",
      // since the prefix taken off is 6 characters long. The log is emptied before each step, so
      // no start is counted twice.
      for (auto& e : Events())
        if (e.rfind("start ", 0) == 0) starts.push_back(std::to_string(w.Time().frame) + " " + e.substr(6));
    }
    return starts;
  };
  addHidden("a");
  AddProbe(world, "b");
  addHidden("c");
  AddProbe(world, "d");
  // Frame 2 adds nothing: b and d have already started, and a and c are still hidden.
  EXPECT_EQ(startsOf(2, world), (std::vector<std::string>{"1 b", "1 d"}));

  // a and c have been passed over; e's first-frame step shows them, but their turn in it is gone.
  auto& e = AddProbe(world, "e");
  e.onStart = [&](Probe& self) {
    show("a")(self);
    show("c")(self);
  };
  // f's turn comes before g shows it; h's comes after.
  addHidden("f");
  AddProbe(world, "g").onStart = [&](Probe& self) {
    show("f")(self);
    show("h")(self);
  };
  addHidden("h");
  // In frame 3, e shows a and c, whose turns lie before its own, so they wait for frame 4. g shows
  // h, which comes later and starts in the same frame, and f, which comes earlier and waits. Frame
  // 4 then takes a, c and f in creation order.
  EXPECT_EQ(startsOf(2, world), (std::vector<std::string>{"3 e", "3 g", "3 h", "4 a", "4 c", "4 f"}));

  // i was passed over and then shown: waiting again, its first-frame step shows j, passed over
  // too, whose turn comes after i's in the same frame.
  addHidden("i").onStart = show("j");
  addHidden("j");
  // This is frame 5, in which both i and j are still hidden and get passed over. Without it they
  // would count as new and not as waiting.
  world.Step(0.1);
  hidden["i"]->SetActive(true);
  EXPECT_EQ(startsOf(1, world), (std::vector<std::string>{"6 i", "6 j"}));

  Events().clear();
  world.Step(0.1);
  // The starts happened in the order b, d, e, g, h, a, c, f, i, j, but the updates follow creation
  // order, so a late start leaves no lasting mark.
  EXPECT_EQ(Events(), (std::vector<std::string>{"update a", "update b", "update c", "update d", "update e", "update f",
                                                "update g", "update h", "update i", "update j"}));
}

TEST_F(FrameLoop, DeltaIsClampedAndScaled) {
  ll::World world;
  world.SetTimeScale(0.5f);
  world.Step(1.0);  // a long stall counts as a third of a second
  EXPECT_FLOAT_EQ(world.Time().unscaledDelta, 1.f / 3.f);
  // The clamp comes before the scale: 1.0 is cut to 1/3 and then halved to 1/6. Scaling first
  // would give 0.5, cut to 1/3.
  EXPECT_FLOAT_EQ(world.Time().delta, 1.f / 6.f);
  world.Step(0.1);
  // The running totals add up the clamped deltas, so the stall contributes 1/3 and not 1. The 0.1
  // of the second step is below the limit and counts in full.
  EXPECT_NEAR(world.Time().unscaledTime, 1.0 / 3.0 + 0.1, 1e-6);
  EXPECT_NEAR(world.Time().scaledTime, (1.0 / 3.0 + 0.1) / 2, 1e-6);
  EXPECT_EQ(world.Time().frame, 2);
}

const char* PhaseName(ll::FramePhase phase) {
  switch (phase) {
    case ll::FramePhase::PointerInput: return "pointer input";
    case ll::FramePhase::Animation: return "animation";
    case ll::FramePhase::Audio: return "audio";
    case ll::FramePhase::Render: return "render";
  }
  // Reached only for a value outside the four phases; the function must still return a string
  // then.
  return "?";
}

// Stands in for the subsystem of phase P and notes when the world runs it, with how many objects
// are left at that point.
template <ll::FramePhase P, int kVariant = 0>
class PhaseNote : public ll::FrameSystem {
 public:
  static constexpr ll::FramePhase kPhase = P;
  explicit PhaseNote(ll::World& world) : world_(world) {}
  void RunPhase(const ll::FrameTime&) override {
    // The object count dates the removal of destroyed objects: the phase in which it drops is the
    // first one after the removal.
    Events().push_back(std::string(PhaseName(P)) + " with " + std::to_string(world_.ObjectCount()) + " objects");
  }

 private:
  ll::World& world_;
};

TEST_F(FrameLoop, PhasesRunWhereStepPutsThemWhicheverSubsystemCameFirst) {
  ll::World world;
  // The subsystems are created in the reverse of the order in which their phases run, so running
  // them in order of creation could not give the expected list.
  world.Get<PhaseNote<ll::FramePhase::Render>>();
  world.Get<PhaseNote<ll::FramePhase::Audio>>();
  world.Get<PhaseNote<ll::FramePhase::Animation>>();
  world.Get<PhaseNote<ll::FramePhase::PointerInput>>();
  auto& owner = AddProbe(world, "owner");
  auto& doomed = world.CreateObject("doomed");
  // Destroy takes effect later in the frame: doomed is still counted in the animation and audio
  // phases and is gone by the render phase.
  owner.onUpdate = [&](Probe& self) { self.GetWorld().Destroy(doomed); };
  auto routine = []() -> ll::Routine {
    co_await ll::NextFrame{};
    Events().push_back("routine");
  };
  owner.StartRoutine(routine());
  // This removes the awake entry of owner, so the list below holds just what the step itself does.
  Events().clear();

  world.Step(0.1);
  // The routine resumes after the updates and before the animation phase, so what it changes can
  // still be seen by animation, audio and render in the same frame.
  EXPECT_EQ(Events(), (std::vector<std::string>{"pointer input with 2 objects", "start owner", "update owner", "routine",
                                                "animation with 2 objects", "audio with 2 objects",
                                                "render with 1 objects"}));
}

// The suite has its own name because GoogleTest does not let TEST and TEST_F share one, and
// FrameLoop belongs to the fixture.
TEST(FrameLoopDeath, TheWorldIsLockedWhileItSteps) {
  ll::World world;
  auto& probe = world.CreateObject("reentrant").AddComponent<Probe>();
  probe.onUpdate = [](Probe& self) { self.GetWorld().Step(0.1); };
  // The statement runs in a child process, which is the one that dies; the world in this process
  // is not stepped.
  EXPECT_DEATH(world.Step(0.1), "World::Step called from inside a step");
}

TEST(FrameLoopDeath, APhaseHasOneSubsystem) {
  ll::World world;
  world.Get<PhaseNote<ll::FramePhase::Audio>>();
  // The second template argument makes this a different type with the same phase, so Get cannot
  // return the subsystem that exists. The extra parentheses keep the macro from splitting the
  // argument at the comma.
  EXPECT_DEATH((world.Get<PhaseNote<ll::FramePhase::Audio, 1>>()), "two subsystems claim one frame phase");
}

TEST_F(FrameLoop, FindAllSeesOnlyActiveComponentsInCreationOrder) {
  ll::World world;
  auto& a = AddProbe(world, "a");
  auto& b = AddProbe(world, "b");
  auto& c = AddProbe(world, "c");
  // Switching off takes effect for searches at once; no step runs in this test.
  b.Object().SetActive(false);
  EXPECT_EQ(world.FindAll<Probe>(), (std::vector<Probe*>{&a, &c}));
  EXPECT_EQ(world.FindFirst<Probe>(), &a);
}

}  // namespace
