// What the screen reader shows of the shipped game's first stage, frame by frame, held against
// what the game itself knows at the same frame: the bosses, their bar, banner and skill bar, the
// marks, the cells' places and waits, the units on the field and the toasts.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "Scripts/Data/EnumText.h"
#include "Scripts/Entity/Hp.h"
#include "Scripts/Entity/Boss.h"
#include "Scripts/Entity/Unit.h"
#include "Scripts/Merge/CellPads.h"
#include "Scripts/Merge/CellSpawner.h"
#include "app/Session.h"
#include "app/sim/ScreenReader.h"
#include "platform/ui/HitTest.h"

namespace {

using lastline::bots::Screen;

constexpr double kFrame = 1.0 / 60;

const ll::Camera* camera(ll::World& world) { return world.FindFirst<ll::Camera>(); }

struct Shipped {
  std::unique_ptr<lastline::Session> session;
  std::unique_ptr<lastline::ScreenReader> reader;

  explicit Shipped(const std::string& script, int stage = 1) {
    lastline::Options options;
    options.content = LASTLINE_SHIPPED_CONTENT;
    options.skipTutorial = true;
    options.stage = stage;
    std::ostringstream err, trace;
    session = lastline::Session::Open(options, err, trace);
    EXPECT_NE(session, nullptr) << err.str();
    if (!session) return;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
      std::istringstream words(line);
      double at = 0;
      std::string command;
      words >> at;
      std::getline(words >> std::ws, command);
      EXPECT_EQ(session->Script().Add(at, command), "") << line;
    }
    reader = std::make_unique<lastline::ScreenReader>(session->World());
  }
  ll::World& World() { return session->World(); }
  double Now() { return World().Time().unscaledTime; }
  void PlayTo(double seconds) {
    while (Now() + kFrame / 2 < seconds) {
      session->BeforeFrame();
      World().Step(kFrame);
    }
  }
  const Screen& Look() { return reader->Read(); }
};

// Every look along the first 25 s of stage 1 with two swords bought (one too early), and what the
// game itself holds at that frame.
TEST(ShippedScreen, ShowsWhatTheGameDrawsFrameByFrame) {
  Shipped game("0.1 buy 0\n6 buy 0\n");
  ll::World& world = game.World();
  const ll::Camera* camera = world.FindFirst<ll::Camera>();
  ASSERT_NE(camera, nullptr);
  const ll::Rect canvas = ll::CanvasRect();
  bool sawBoss = false, sawBand = false, sawCircle = false, sawFlicker = false, sawSteady = false, sawUnits = false,
       sawCell = false, sawBanner = false, sawToast = false;
  for (double t = 0.25; t < 25; t += 0.25) {
    game.PlayTo(t);
    const Screen& s = game.Look();
    SCOPED_TRACE(testing::Message() << "at " << t << " s");

    // The bosses: where the camera draws them, the bar on the newest one.
    const std::vector<Boss*> bosses = world.FindAll<Boss>();
    ASSERT_EQ(s.bosses.size(), bosses.size());
    EXPECT_EQ(s.barFollows, static_cast<int>(bosses.size()) - 1);
    for (std::size_t i = 0; i < bosses.size(); ++i) {
      const ll::Vec3 drawn = camera->WorldToScreen(bosses[i]->Object().Position());
      EXPECT_NEAR(s.bosses[i].at.x, drawn.x, 0.5);
      EXPECT_NEAR(s.bosses[i].at.y, drawn.y, 0.5);
      EXPECT_TRUE(canvas.Contains({s.bosses[i].at.x, s.bosses[i].at.y}));
    }
    if (!bosses.empty() && t > 4) {  // past the bar's count up
      sawBoss = true;
      ASSERT_TRUE(s.bossHp.has_value());
      EXPECT_NEAR(*s.bossHp, bosses.back()->Object().GetComponent<Hp>()->hp, 0.5);
      // The skill bar starts with the action the boss is on.
      const SkillIconUI& bar = *world.FindFirst<SkillIconUI>();
      const int now = bosses.back()->bossAttacker->nowAction;
      ASSERT_FALSE(s.skills.empty());
      EXPECT_EQ(s.skills[0].kind, EnumNameView(bar.actionDatas[static_cast<std::size_t>(now)]->skillAttackData.skillIconType));
      EXPECT_EQ(s.skills.size(), bar.skillElements.size());
      EXPECT_GE(s.firstSkillFill, 0);
      EXPECT_LE(s.firstSkillFill, 1);
    }
    if (bosses.empty()) {
      EXPECT_EQ(s.bossHp, std::nullopt);
    }

    // The marks: one per indicator shown, of its shape, flickering once its strike winds up.
    std::size_t shown = 0;
    for (const TargetPosition* position : world.FindAll<TargetPosition>())
      for (std::size_t shape = 0; shape < position->gizmoObjects.size(); ++shape)
        if (position->gizmoObjects[shape] && position->gizmoObjects[shape]->Object().ActiveInHierarchy()) {
          ASSERT_LT(shown, s.marks.size());
          const auto& mark = s.marks[shown++];
          EXPECT_EQ(mark.band, shape == 1);
          EXPECT_EQ(mark.flickering, position->startFlicking);
          EXPECT_TRUE(canvas.Contains({mark.at.x, mark.at.y}));
          EXPECT_GT(mark.size.x, 0);
          (mark.band ? sawBand : sawCircle) = true;
          (mark.flickering ? sawFlicker : sawSteady) = true;
        }
    EXPECT_EQ(s.marks.size(), shown);

    // The cells: a press at the centre read finds the cell; the shade is the wait left.
    const CellSpawner& board = *world.FindFirst<CellSpawner>();
    ASSERT_EQ(s.cells.size(), board.cells.size());
    for (std::size_t i = 0; i < s.cells.size(); ++i) {
      const Cell& cell = *board.cells[i];
      sawCell = true;
      ll::GameObject* hit = ll::HitTest(world, {s.cells[i].at.x, s.cells[i].at.y});
      EXPECT_EQ(ll::NearestHandler<ll::PointerDownHandler>(hit), &cell.Object());
      EXPECT_NEAR(s.cells[i].waitLeft, 1 - cell.time / cell.Data()->spawnCooldown, 0.02);
    }

    // The units: every one counted once, in the lane it walks up, as the unit it is.
    int counted = 0;
    for (const auto& units : s.units) {
      counted += units.count;
      EXPECT_EQ(units.record, "units/Sword1");
      EXPECT_EQ(units.grade, 1);
      EXPECT_EQ(units.lane, world.FindFirst<CellPads>()->SelectPadIdx()) << "bought onto the selected pad";
    }
    EXPECT_EQ(counted, static_cast<int>(world.FindAll<Unit>().size()));
    sawUnits |= counted > 0;

    // The banner shows "PHASE 1" as the stage and the boss start, then slides away.
    if (s.phaseBanner) {
      EXPECT_EQ(*s.phaseBanner, 1);
      sawBanner = true;
    }
    if (t >= 4 && t <= 6) {
      EXPECT_EQ(s.phaseBanner, std::nullopt);
    }

    // The first press comes before the purse holds a sword's price.
    const bool refused = std::find(s.toasts.begin(), s.toasts.end(), "Not Enough Money") != s.toasts.end();
    if (t <= 0.5) {
      EXPECT_TRUE(refused);
    }
    if (t >= 3) {
      EXPECT_TRUE(s.toasts.empty()) << "the damage numbers are no messages";
    }
    sawToast |= refused;
  }
  for (bool saw : {sawBoss, sawBand, sawCircle, sawFlicker, sawSteady, sawUnits, sawCell, sawBanner, sawToast}) EXPECT_TRUE(saw);
}

TEST(ShippedScreen, TheBannerAndTheSkillBarTellANewPhase) {
  Shipped game("");
  ll::World& world = game.World();
  game.PlayTo(6);
  ASSERT_EQ(game.Look().phaseBanner, std::nullopt);
  Boss& boss = *world.FindFirst<Boss>();
  boss.GetDamage(boss.Object().GetComponent<Hp>()->hp * 0.6f);  // well past the first threshold
  bool second = false;
  for (double t = 6.1; t < 12 && !second; t += 0.1) {
    game.PlayTo(t);
    second = game.Look().phaseBanner == 2;
  }
  EXPECT_TRUE(second) << "PHASE 2 never came on screen";
  const Screen& s = game.Look();
  ASSERT_TRUE(s.bossHp.has_value());
  EXPECT_NEAR(*s.bossHp, boss.Object().GetComponent<Hp>()->hp, 0.5);
  const SkillIconUI& bar = *world.FindFirst<SkillIconUI>();
  ASSERT_FALSE(s.skills.empty());
  EXPECT_EQ(s.skills[0].kind, EnumNameView(bar.actionDatas[static_cast<std::size_t>(boss.bossAttacker->nowAction)]
                                               ->skillAttackData.skillIconType));
}

TEST(ShippedScreen, TheBarFollowsTheBossThatCameOnLast) {
  // Stage 5: the Demon joins the Wraith at 30 s of the clock.
  Shipped game("", 5);
  ll::World& world = game.World();
  game.PlayTo(10);
  ASSERT_EQ(game.Look().bosses.size(), 1u);
  game.PlayTo(36);
  const Screen& s = game.Look();
  const std::vector<Boss*> bosses = world.FindAll<Boss>();
  ASSERT_EQ(bosses.size(), 2u);
  ASSERT_EQ(s.bosses.size(), 2u);
  EXPECT_EQ(s.barFollows, 1);
  ASSERT_TRUE(s.bossHp.has_value());
  EXPECT_NEAR(*s.bossHp, bosses[1]->Object().GetComponent<Hp>()->hp, 0.5);
  EXPECT_NE(bosses[0]->Object().GetComponent<Hp>()->hp, bosses[1]->Object().GetComponent<Hp>()->hp);
  EXPECT_GT(std::abs(s.bosses[1].at.x - s.bosses[0].at.x), 1) << "they stand side by side";
  EXPECT_NEAR(s.bosses[0].at.x, camera(world)->WorldToScreen(bosses[0]->Object().Position()).x, 0.5);
}

}  // namespace
