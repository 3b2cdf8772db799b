// How a run's end is told from the screen: the toast, the field's lines and the clock, on the
// stage fixture (a field of two lines, a 10 s clock), as a sweep's run plays it.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "app/Session.h"
#include "app/sim/ScreenReader.h"
#include "app/sim/StageWatch.h"

namespace {

using lastline::Outcome;
using lastline::RunResult;
using lastline::RunStatus;
using lastline::bots::Screen;

// Plays the stage fixture in a real session, triggers one event a second into it and checks the
// ending that the watch reports. The watch is connected twice: its sink goes into the session when
// that opens, and it is given the world before the first step. The loop then steps until the watch
// sees an end, and the last screen fills in the result. The top-grade test needs no session and
// feeds the watch screens made by hand.
constexpr double kFrame = 1.0 / 60;

struct Ending {
  const char* what;
  std::function<void(ll::World&)> act;  // one second into the stage
  Outcome outcome;
  int linesLost;
  double seconds;
};

// The field keeps its damage between calls: 60 takes it past half its health and fells one line,
// and 40 more fells the second.
void Hit(ll::World& world, float damage) { world.FindFirst<PlayerField>()->GetDamage(damage); }

struct Played {
  RunResult result;
  // Read from the game itself, so that the money taken from the screen has something independent
  // to match.
  int purse = -1;  // what it holds at the end
};

Played Play(const Ending& ending) {
  ll::ContentErrors errors;
  std::shared_ptr<const ll::ContentDb> content = lastline::LoadContent(LASTLINE_FIXTURES "/stage", errors);
  EXPECT_FALSE(errors.HasErrors());
  lastline::Options options;
  options.skipTutorial = true;
  std::ostringstream err, trace;
  // Declared before the session, as are the two streams, so all three are destroyed after it.
  lastline::StageWatch watch;
  auto session = lastline::Session::Open(content, options, err, trace, watch.Sink());
  EXPECT_NE(session, nullptr) << err.str();
  Played played;
  // Play returns a value, so it cannot use a fatal ASSERT; this return keeps a failed open from
  // being dereferenced.
  if (!session) return played;
  ll::World& world = session->World();
  watch.Watch(world);
  lastline::ScreenReader reader(world);
  // The limit of 20 s is twice the fixture's clock, so a missed ending fails the checks instead of
  // looping forever.
  while (!watch.Ended() && world.Time().unscaledTime < 20) {
    // Half a frame either side of 1 s picks a single step: 59/60 and 61/60 are each a whole frame
    // away. Equality could miss it through rounding.
    if (std::abs(world.Time().unscaledTime - 1) < kFrame / 2) ending.act(world);
    world.Step(kFrame);
  }
  watch.Report(played.result, reader.Read());
  played.purse = world.FindFirst<IngameCost>()->Money();
  return played;
}

TEST(StageWatch, TellsHowTheStageEndedFromTheScreen) {
  for (const Ending& e : std::vector<Ending>{
           {"nobody plays: the clock runs out", [](ll::World&) {}, Outcome::ClockOut, 0, 10},
           {"a line falls, then the clock runs out", [](ll::World& w) { Hit(w, 60); }, Outcome::ClockOut, 1, 10},
           {"the last line falls",
            [](ll::World& w) {
              Hit(w, 60);
              Hit(w, 40);
            },
            Outcome::WallFallen, 2, 1},
           {"the boss dies", [](ll::World& w) { w.FindFirst<StageRunner>()->BossDead(); }, Outcome::BossKilled, 0, 1},
       }) {
    const Played played = Play(e);
    const RunResult& result = played.result;
    EXPECT_EQ(result.status, RunStatus::Ended) << e.what;
    EXPECT_EQ(result.outcome, e.outcome) << e.what;
    EXPECT_EQ(result.linesLost, e.linesLost) << e.what;
    EXPECT_NEAR(result.seconds, e.seconds, 2 * kFrame) << e.what;
    EXPECT_EQ(result.moneyLeft, played.purse) << e.what;
    EXPECT_EQ(result.errors, 0) << e.what << ": " << result.detail;
  }
}

TEST(StageWatch, TheTopGradeIsOfCellsNoButtonSells) {
  Screen screen;
  screen.buttons = {{10, true, "units/Sword1"}, {20, true, "units/Sword2"}};
  lastline::StageWatch watch;
  RunResult result;
  // Both records are on sale, so even the grade 2 sword does not count as merged.
  screen.cells = {{"units/Sword1", 1, 0, 0}, {"units/Sword2", 2, 0, 1}};
  watch.See(screen);
  watch.Report(result, screen);
  EXPECT_EQ(result.topGrade, std::nullopt) << "bought, not merged";
  screen.cells = {{"units/Sword3", 3, 1, 0}};
  watch.See(screen);
  // A lower grade seen later must not replace the 3, and it is also the only cell on the screen
  // given to Report.
  screen.cells = {{"units/Bow2", 2, 1, 0}};
  watch.See(screen);
  watch.Report(result, screen);
  EXPECT_EQ(result.topGrade, 3) << "the highest seen, though it has left the board";
}

}  // namespace
