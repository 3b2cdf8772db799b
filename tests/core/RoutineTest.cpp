// Timed routines: when they resume, how they stop, and what happens when their owner goes.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "tests/support/Probe.h"

namespace {

using test::Probe;

/// Unscaled seconds from the start until the routine's 2-second wait ended, or -1.
double UnscaledLengthOfTwoSecondWait(float timeScale, double runFor) {
  // A world for each call, so neither clock nor time scale carries over from one measurement to
  // the next.
  ll::World world;
  world.SetTimeScale(timeScale);
  auto& owner = world.CreateObject("owner").AddComponent<Probe>();
  double endedAt = -1;
  // What the routine needs comes in as parameters, which are kept in the coroutine's frame;
  // captures would stay in the lambda object and be reached through it after every suspension.
  // References are kept as references, so w and out must outlive the routine.
  auto routine = [](ll::World& w, double& out) -> ll::Routine {
    co_await ll::Wait{2};
    out = w.Time().unscaledTime;
  };
  owner.StartRoutine(routine(world, endedAt));
  while (world.Time().unscaledTime < runFor && endedAt < 0) world.Step(1.0 / 60);
  return endedAt;
}

TEST(Routine, WaitRunsOnScaledTime) {
  EXPECT_NEAR(UnscaledLengthOfTwoSecondWait(1.f, 10), 2.0, 1.0 / 60 + 1e-6);
  // At scale 0.3 two scaled seconds take 2 / 0.3, about 6.67 unscaled ones. The tolerance is one
  // step, because a wait can only end on a step.
  EXPECT_NEAR(UnscaledLengthOfTwoSecondWait(0.3f, 20), 2.0 / 0.3, 1.0 / 60 + 1e-6);
  // The scaled clock stands still, so the loop gives up at runFor, which is measured on the
  // unscaled clock.
  EXPECT_EQ(UnscaledLengthOfTwoSecondWait(0.f, 30), -1);  // paused: never ends
}

TEST(Routine, FirstPartRunsAtOnceAndZeroWaitLastsAFrame) {
  ll::World world;
  auto& owner = world.CreateObject("owner").AddComponent<Probe>();
  std::vector<std::int64_t> frames;
  auto routine = [](ll::World& w, std::vector<std::int64_t>& out) -> ll::Routine {
    out.push_back(w.Time().frame);
    co_await ll::Wait{0};
    out.push_back(w.Time().frame);
    co_await ll::NextFrame{};
    out.push_back(w.Time().frame);
    co_await ll::Wait{-1};
    out.push_back(w.Time().frame);
  };
  owner.StartRoutine(routine(world, frames));
  // No Step has run yet: StartRoutine itself ran the routine up to its first co_await.
  EXPECT_EQ(frames, (std::vector<std::int64_t>{0}));
  for (int i = 0; i < 5; ++i) world.Step(0.1);
  // Waits of 0 and of -1 both resume one frame later, just as NextFrame does. The routine ends in
  // frame 3, and the two further steps add nothing.
  EXPECT_EQ(frames, (std::vector<std::int64_t>{0, 1, 2, 3}));
  EXPECT_EQ(world.RunningRoutines(), 0u);
}

TEST(Routine, StopByHandleFromOutsideAndFromInside) {
  ll::World world;
  auto& owner = world.CreateObject("owner").AddComponent<Probe>();
  int ticksA = 0, ticksB = 0;
  auto forever = [](int& ticks) -> ll::Routine {
    for (;;) {
      ++ticks;
      co_await ll::NextFrame{};
    }
  };
  // ticksA is already 1 when this returns. The Step below makes it 2, and the stop from outside
  // keeps it there.
  ll::RoutineHandle a = owner.StartRoutine(forever(ticksA));
  ll::RoutineHandle self;
  // The handle is taken by reference because it is assigned only after StartRoutine returns. The
  // co_await at the top of the loop makes sure that it is not read before then.
  auto stopsItself = [](ll::Component& c, ll::RoutineHandle& me, int& ticks) -> ll::Routine {
    for (;;) {
      co_await ll::NextFrame{};
      if (++ticks == 2) c.StopRoutine(me);  // ends at its next suspension, not here
    }
  };
  self = owner.StartRoutine(stopsItself(owner, self, ticksB));
  world.Step(0.1);
  owner.StopRoutine(a);
  for (int i = 0; i < 5; ++i) world.Step(0.1);
  EXPECT_EQ(ticksA, 2);
  // The second tick calls StopRoutine and runs on to the co_await, where the routine ends, so a
  // third tick never comes.
  EXPECT_EQ(ticksB, 2);
  EXPECT_EQ(world.RunningRoutines(), 0u);
  owner.StopRoutine(a);  // stopping an ended routine is harmless
}

TEST(Routine, DestroyedOwnerNeverResumesAndItsLocalsAreReleased) {
  ll::World world;
  auto& owner = world.CreateObject("owner").AddComponent<Probe>();
  auto& killer = world.CreateObject("killer").AddComponent<Probe>();
  auto token = std::make_shared<int>(0);
  int resumed = 0;
  auto routine = [](std::shared_ptr<int> held, int& count) -> ll::Routine {
    for (;;) {
      co_await ll::NextFrame{};
      ++count;
      (void)held;
    }
  };
  owner.StartRoutine(routine(token, resumed));
  world.Step(0.1);
  world.Step(0.1);
  int before = resumed;
  killer.onUpdate = [&](Probe&) { world.Destroy(owner.Object()); };
  world.Step(0.1);  // destroyed in its per-frame phase: the routine phase skips it
  EXPECT_EQ(resumed, before);
  // The routine's frame held a copy of the token in its parameter; a count of 1 means that the
  // frame was destroyed and only the test's own copy is left.
  EXPECT_EQ(token.use_count(), 1);
  EXPECT_EQ(world.RunningRoutines(), 0u);
}

TEST(Routine, OwnerDestroyedByItsOwnRoutineEndsAfterThatPart) {
  ll::World world;
  auto& owner = world.CreateObject("owner").AddComponent<Probe>();
  std::vector<std::string> seen;
  auto routine = [](ll::Component& c, std::vector<std::string>& out) -> ll::Routine {
    co_await ll::NextFrame{};
    // Removal waits for the end of the Step, so the component and its object can still be used in
    // the rest of this part.
    c.GetWorld().Destroy(c.Object());
    out.push_back("still running after destroy");
    co_await ll::NextFrame{};
    out.push_back("resumed after death");
  };
  owner.StartRoutine(routine(owner, seen));
  for (int i = 0; i < 4; ++i) world.Step(0.1);
  EXPECT_EQ(seen, (std::vector<std::string>{"still running after destroy"}));
}

TEST(Routine, RoutinesResumeInStartOrderAfterPerFrameSteps) {
  ll::World world;
  auto& owner = world.CreateObject("owner").AddComponent<Probe>();
  owner.label = "owner";
  // The name is taken by value so that it lives in the coroutine's frame; a reference to the
  // temporary string made by the call would dangle after the first suspension.
  auto routine = [](std::string name) -> ll::Routine {
    co_await ll::NextFrame{};
    test::Events().push_back(name);
  };
  world.Step(0.1);
  // Drops what was recorded up to now, so that the list below holds one frame only.
  test::Events().clear();
  owner.StartRoutine(routine("first"));
  owner.StartRoutine(routine("second"));
  world.Step(0.1);
  EXPECT_EQ(test::Events(), (std::vector<std::string>{"update owner", "first", "second"}));
}

// A world that is not the newest (a balancing run beside the game, say) still times its
// routines by its own clocks.
TEST(Routine, WaitsRunOnTheOwnersWorldNotTheNewest) {
  ll::World own;
  ll::World newer;
  for (int i = 0; i < 600; ++i) newer.Step(1.0 / 60);  // ten seconds and 600 frames ahead
  auto& owner = own.CreateObject("owner").AddComponent<Probe>();
  std::vector<double> times;
  auto routine = [](ll::World& w, std::vector<double>& out) -> ll::Routine {
    co_await ll::NextFrame{};
    out.push_back(w.Time().unscaledTime);
    co_await ll::Wait{1};
    out.push_back(w.Time().unscaledTime);
  };
  owner.StartRoutine(routine(own, times));
  // 120 steps are two seconds, enough for the resumption after one frame and the one a second
  // later.
  for (int i = 0; i < 120; ++i) own.Step(1.0 / 60);
  // An assertion that ends the test here, since the lines below index both entries.
  ASSERT_EQ(times.size(), 2u);
  EXPECT_NEAR(times[0], 1.0 / 60, 1e-6);
  EXPECT_NEAR(times[1], 1.0 / 60 + 1, 1.0 / 60 + 1e-6);
}

}  // namespace
