// The purse's coin rhythm and the fight clock's count, label and loss report.
#include <gtest/gtest.h>

#include "Scripts/Managers/EntityManager.h"
#include "Scripts/Managers/IngameCost.h"
#include "Scripts/Managers/IngameTimer.h"
#include "Scripts/UI/IngameTimerUI.h"
#include "platform/core/World.h"

namespace {

struct PurseCase {
  float rate;
  double frame;
  int frames;
  std::vector<int> coinFrames;  // frames (1-based) on which a coin came in
};

// A coin is due after 1/rate seconds. At rate 2 that is 0.5 s, so with 0.1 s frames coins fall on
// frames 5 and 10. With 0.3 s frames the coin comes at 0.6 s and the spare 0.1 s is lost; were it
// kept, the third coin would come on frame 5, not 6. Rate 0 brings none.
TEST(Purse, CoinsComeOnePerThresholdAndTheRestIsDropped) {
  for (auto& c : std::vector<PurseCase>{{2, 0.1, 10, {5, 10}},
                                        {2, 0.3, 6, {2, 4, 6}},
                                        {0, 0.1, 20, {}},
                                        {100, 0.1, 3, {1, 2, 3}}}) {  // at most one coin a frame
    ll::World world;
    auto& purse = world.CreateObject("Purse").AddComponent<IngameCost>();
    purse.Init(c.rate);
    std::vector<int> coins;
    for (int f = 1; f <= c.frames; ++f) {
      // CostUpdate takes no argument and works from the world's frame time, so the world has to
      // step first.
      world.Step(c.frame);
      int before = purse.Money();
      purse.CostUpdate();
      if (purse.Money() > before) coins.push_back(f);
    }
    EXPECT_EQ(coins, c.coinFrames) << "rate " << c.rate << " frame " << c.frame;
  }
}

TEST(Purse, PriceEqualToTheMoneyIsEnoughAndSpendingNeverRefuses) {
  ll::World world;
  auto& purse = world.CreateObject("Purse").AddComponent<IngameCost>();
  purse.Init(1);
  purse.AddMoney(30);
  EXPECT_TRUE(purse.IsEnough(30));
  EXPECT_FALSE(purse.IsEnough(31));
  purse.UseMoney(30);
  EXPECT_EQ(purse.Money(), 0);
  // UseMoney subtracts without asking, so a caller that must not run into debt has to call
  // IsEnough first.
  purse.UseMoney(5);
  EXPECT_EQ(purse.Money(), -5);
  // Init sets the balance back to zero even from a debt.
  purse.Init(1);
  EXPECT_EQ(purse.Money(), 0);
}

TEST(Purse, StandsStillWhilePausedAndSlowsWithTime) {
  ll::World world;
  auto& purse = world.CreateObject("Purse").AddComponent<IngameCost>();
  purse.Init(2);
  world.SetTimeScale(0);
  for (int i = 0; i < 100; ++i) {
    world.Step(0.1);
    purse.CostUpdate();
  }
  EXPECT_EQ(purse.Money(), 0);
  world.SetTimeScale(0.5f);
  // Ten frames of 0.1 s at half speed give 0.5 s of game time, which at rate 2 is one coin; the
  // paused 10 s added nothing towards it.
  for (int i = 0; i < 10; ++i) {
    world.Step(0.1);
    purse.CostUpdate();
  }
  EXPECT_EQ(purse.Money(), 1);
}

TEST(Clock, ReportsTheLossItselfOnceTheTimeIsUsedUp) {
  struct Case {
    float fightTime;
    int framesUntilEnd;  // at 0.25 s a frame
  };
  // A fight of 1 s lasts four frames of 0.25 s. Zero and negative times end on the first update.
  for (auto c : {Case{1, 4}, Case{0, 1}, Case{-3, 1}}) {
    ll::World world;
    world.CreateObject("Registry").AddComponent<EntityManager>();
    EntityManager::Init();
    auto& clock = world.CreateObject("Clock").AddComponent<IngameTimer>();
    clock.Init(c.fightTime);
    int frames = 0;
    do {  // the runner steps the clock in every running frame, the first one included
      world.Step(0.25);
      clock.TimeUpdate();
      ++frames;
      EXPECT_EQ(EntityManager::IsEnd(), clock.IsEnd()) << "the clock reports in the same step";
    } while (!clock.IsEnd() && frames < 100);
    EXPECT_EQ(frames, c.framesUntilEnd) << c.fightTime;
    EXPECT_TRUE(EntityManager::IsLose());
  }
}

TEST(Clock, ALabelForAFightOfAgesShowsTheLargestWholeSeconds) {
  // 3e38 does not fit an int, and converting such a float is undefined in C++, so the label stops
  // at the int limits; 90.5 just drops its fraction.
  for (auto [fightTime, shown] : {std::pair{3e38f, "2147483647"}, {-3e38f, "-2147483648"}, {90.5f, "90"}}) {
    ll::World world;
    auto& object = world.CreateObject("Clock");
    auto& label = object.AddComponent<ll::Text>();
    auto& ui = object.AddComponent<IngameTimerUI>();
    ui.timeText = ll::Ref<ll::Text>(&label);
    ui.SetFightTime(fightTime);
    ui.TimeUpdate(0);
    EXPECT_EQ(label.text, shown) << fightTime;
  }
}

}  // namespace
