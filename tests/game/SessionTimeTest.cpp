// The play-time counter and the social service's start-up on a small fixture: milestones, the
// store's keys, paused and editor runs, scene loads, and the service's failure and visibility.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <climits>

#include "Scripts/FacebookInit.h"
#include "Scripts/SessionTimeEvent.h"
#include "app/ScriptDriver.h"
#include "app/Session.h"
#include "platform/services/Analytics.h"
#include "platform/services/KeyValueStore.h"
#include "tests/support/TempContent.h"

namespace {

// A quarter second is exact in binary, so four frames add up to exactly one second and the tests
// can expect whole stored seconds without rounding drift.
constexpr double kFrame = 0.25;

/// One milestone as it went out: its log line, the unscaled clock and the stored whole seconds.
struct Sent {
  std::string line;
  double at;
  // Read back from the store at the moment the line is logged, so it shows the total already saved
  // when the milestone goes out; -1 means no total was there.
  int storedSeconds;
};

/// The fixture's counter scene with a store in a folder of its own and an in-memory outbox.
class Shell {
 public:
  // The text has to be on disk before the store is built on that path. With no text no file is
  // written, which is how a test gets a first launch.
  explicit Shell(const std::string& storeText = "") {
    if (!storeText.empty()) dir.Write("store.json", storeText);
    store = std::make_unique<ll::KeyValueStore>(dir.Path() / "store.json", world.GetLog());
    db = lastline::LoadContent(LASTLINE_FIXTURES "/shell", errors);
    world.SetContent(db.get());
    world.SetStore(store.get());
    world.SetAnalytics(&outbox);
    // The sink captures `this` and runs during the logging call itself, so the clock and the store
    // are sampled in the middle of the frame that sends the milestone, not after it.
    world.GetLog().AddSink([this](ll::LogLevel, std::string_view line) {
      lines.emplace_back(line);
      if (line.starts_with("Send Session Time Event"))
        sent.push_back({std::string(line), world.Time().unscaledTime, store->GetInt(SessionTimeEvent::KeySessionTimeSecond, -1)});
    });
  }
  /// Loads the scene and runs its first frame, in which the buttons get their listeners.
  void Begin() {
    world.InstantiateScene("Counter");
    world.Step(kFrame);
  }
  /// Steps until `seconds` of unscaled time have passed since the world began.
  void RunUntil(double seconds) {
    while (world.Time().unscaledTime + kFrame * 0.5 < seconds) world.Step(kFrame);
  }
  // Keeps the outbox's order, so comparing the result with a list checks sequence and count as
  // well as content.
  std::vector<ll::AnalyticsRecord> Calls(std::string_view service) const {
    std::vector<ll::AnalyticsRecord> calls;
    for (auto& r : outbox.Records())
      if (r.service == service) calls.push_back(r);
    return calls;
  }
  // ASSERT_NE leaves only this helper, not the test that called it. The step after the press is
  // what delivers the click.
  void Click(const std::string& path) {
    ll::GameObject* object = lastline::FindObjectByPath(world, path);
    ASSERT_NE(object, nullptr) << path;
    lastline::PressObject(world, *object);
    world.Step(kFrame);
  }

  // Declared first and so destroyed last: the folder outlives the store that works on a file in
  // it.
  test::TempDir dir;
  ll::World world;
  std::unique_ptr<ll::KeyValueStore> store;
  ll::AnalyticsOutbox outbox;
  ll::ContentErrors errors;
  std::unique_ptr<ll::ContentDb> db;
  std::vector<std::string> lines;
  std::vector<Sent> sent;
};

std::vector<ll::AnalyticsRecord> Attribution(std::initializer_list<const char*> tokens) {
  std::vector<ll::AnalyticsRecord> calls;
  for (auto* t : tokens) calls.push_back({"attribution", t});
  return calls;
}

TEST(SessionTime, FirstLaunchSendsTheTwoMinuteMilestoneOnceAtSecond120) {
  Shell shell;
  ASSERT_FALSE(shell.errors.HasErrors()) << test::Listed(shell.errors);
  shell.Begin();
  // Five seconds past the 120 s milestone and well short of the 300 s one, so exactly one may go
  // out.
  shell.RunUntil(125);
  ASSERT_EQ(shell.sent.size(), 1u);
  EXPECT_EQ(shell.sent[0].line, "Send Session Time Event : 0");
  EXPECT_EQ(shell.sent[0].storedSeconds, 120);
  EXPECT_EQ(shell.Calls("attribution"), Attribution({"tpa901"}));
  // Only the last social record is compared, because the service's start-up calls come before it
  // in the same list.
  EXPECT_EQ(shell.Calls("social").back(), (ll::AnalyticsRecord{"social", "SESSION_TIME_2_MIN"}));
  ll::Log quiet;
  // A second store on the same file sees only what reached the disk, not what the first one holds
  // in memory.
  ll::KeyValueStore reread(shell.dir.Path() / "store.json", quiet);
  EXPECT_EQ(reread.GetInt("SessionTime_TimeSecond", -1), 125);
  EXPECT_EQ(reread.GetInt("SessionTime_2_Send", -1), 1);
  EXPECT_FALSE(reread.HasKey("SessionTime_5_Send"));
}

TEST(SessionTime, AStoreWithTimeButNoFlagsCatchesUpOneMilestonePerTick) {
  // 700 s is past the marks at 120, 300 and 600 s but not the one at 1200 s. Six seconds leave
  // time for a fourth send, so a count of three shows that the catching up ends there.
  Shell shell(R"({"SessionTime_TimeSecond": 700})");
  shell.Begin();
  shell.RunUntil(6);
  ASSERT_EQ(shell.sent.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(shell.sent[i].line, "Send Session Time Event : " + std::to_string(i));
    EXPECT_EQ(shell.sent[i].storedSeconds, 701 + i) << "one milestone on each new whole second";
  }
  EXPECT_EQ(shell.Calls("attribution"), Attribution({"tpa901", "mrc274", "fbn618"}));
}

TEST(SessionTime, SentFlagsAreSkippedUpToTheFirstMissingOne) {
  // The 5-minute flag is missing: the scan stops there, so it goes out although later ones were sent.
  Shell shell(R"({"SessionTime_TimeSecond": 1300, "SessionTime_2_Send": 1, "SessionTime_10_Send": 1,
                  "SessionTime_20_Send": 1})");
  shell.Begin();
  shell.RunUntil(4);
  // 1300 s is past the 20-minute mark at 1200 s. Once the 5-minute milestone is found missing, the
  // 10- and 20-minute ones follow it even though their flags are set.
  EXPECT_EQ(shell.Calls("attribution"), Attribution({"mrc274", "fbn618", "ucz735"}));
}

TEST(SessionTime, AMilestoneTheOutboxAlreadyHoldsIsNotSentAgain) {
  // The game died after the outbox took the milestone and before the store saved its flag.
  struct Case {
    const char* what;
    std::vector<std::string> servicesHolding;
    std::vector<ll::AnalyticsRecord> sentNow;
  } cases[] = {
      {"both services hold it: flagged at start, sent to neither", {"attribution", "social"}, {}},
      {"only the first service holds it: the second still hears it", {"attribution"},
       {{"social", "SESSION_TIME_2_MIN"}}},
      {"neither holds it: both hear it", {}, {{"attribution", "tpa901"}, {"social", "SESSION_TIME_2_MIN"}}},
  };
  for (const Case& c : cases) {
    Shell shell(R"({"SessionTime_TimeSecond": 130})");
    // The last argument has the same name as the store's flag while the event text differs, so an
    // earlier record is recognised by service and key, not by its event.
    for (const std::string& service : c.servicesHolding) shell.outbox.Post(service, "earlier", "SessionTime_2_Send");
    const std::size_t before = shell.outbox.Records().size();
    shell.Begin();
    shell.RunUntil(3);
    std::vector<ll::AnalyticsRecord> milestoneCalls;
    // Start-up calls of the social service land in the same outbox and are no milestones; the
    // seeded records are left out by starting at `before`.
    for (std::size_t i = before; i < shell.outbox.Records().size(); ++i)
      if (shell.outbox.Records()[i].event != "initialize" && shell.outbox.Records()[i].event != "activate_app")
        milestoneCalls.push_back(shell.outbox.Records()[i]);
    EXPECT_EQ(milestoneCalls, c.sentNow) << c.what;
    EXPECT_EQ(shell.store->GetInt("SessionTime_2_Send", -1), 1) << c.what;
    // When both services already hold the milestone the flag is still set, but no line is logged.
    EXPECT_EQ(shell.sent.size(), c.sentNow.empty() ? 0u : 1u) << c.what;
  }
}

// At 1,000,000 s neighbouring floats lie 0.0625 s apart, so adding 1/60 s, less than half of that,
// would round back to the same total. The INT_MAX rows check that the count stays at the limit
// instead of overflowing.
TEST(SessionTime, PlayTimeGrowsByEveryFrameFromAnyStoredTotalAndStopsAtTheLargestInt) {
  // Frames of 1/60 s: a float total stops growing by them after about 146 hours.
  struct Case {
    int stored;
    int after3Seconds;
  } cases[] = {{1'000'000, 1'000'003}, {1 << 30, (1 << 30) + 3}, {INT_MAX - 1, INT_MAX}, {INT_MAX, INT_MAX}};
  for (const Case& c : cases) {
    Shell shell(fmt::format(R"({{"SessionTime_TimeSecond": {}}})", c.stored));
    shell.Begin();
    // With the quarter second from Begin, these 181 frames make about 3.27 s: three whole seconds,
    // with room for rounding on both sides.
    for (int frame = 0; frame < 3 * 60 + 1; ++frame) shell.world.Step(1.0 / 60);
    EXPECT_EQ(shell.store->GetInt("SessionTime_TimeSecond", -1), c.after3Seconds) << "stored " << c.stored;
  }
}

TEST(SessionTime, PlayTimeCountsAtEveryTimeScale) {
  for (float scale : {0.f, 0.3f, 1.f}) {
    Shell shell;
    shell.Begin();
    shell.world.SetTimeScale(scale);
    // RunUntil watches the unscaled clock, so the loop ends even at scale 0, where scaled time
    // stands still.
    shell.RunUntil(10);
    EXPECT_EQ(shell.store->GetInt("SessionTime_TimeSecond", -1), 10) << "time scale " << scale;
  }
}

TEST(SessionTime, InsideTheEditorNothingIsReadWrittenOrSent) {
  Shell shell(R"({"SessionTime_TimeSecond": 100})");
  // Set before Begin, since the counter would otherwise start up as in a normal run. The stored
  // 100 s plus 130 s would pass the 120 s mark, so an active counter would have something to send.
  shell.world.SetEditor(true);
  shell.Begin();
  shell.RunUntil(130);
  auto* counter = shell.world.FindFirst<SessionTimeEvent>();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->lastSaved, 0) << "nothing read";
  EXPECT_EQ(shell.store->GetInt("SessionTime_TimeSecond", -1), 100) << "nothing written";
  EXPECT_TRUE(shell.sent.empty());
  EXPECT_TRUE(shell.Calls("attribution").empty());
}

TEST(SessionTime, LoadingTheSceneAgainKeepsOneCounterAndCountsOnce) {
  Shell shell;
  shell.Begin();
  auto* first = shell.world.FindFirst<SessionTimeEvent>();
  shell.RunUntil(50);
  shell.Click("Canvas/Reload");
  shell.world.Step(kFrame);  // the copy made by the load destroys itself at this frame's end
  // Comparing pointers shows that the survivor is the original counter, with its running total,
  // and not the fresh copy.
  EXPECT_EQ(shell.world.FindAll<SessionTimeEvent>(), std::vector<SessionTimeEvent*>{first});
  EXPECT_EQ(shell.world.FindAll<FacebookInit>().size(), 1u) << "the scene itself did reload";
  shell.RunUntil(125);
  // Two counters running side by side would have pushed the total beyond the real 125 s.
  EXPECT_EQ(shell.store->GetInt("SessionTime_TimeSecond", -1), 125);
  EXPECT_EQ(shell.Calls("attribution"), Attribution({"tpa901"}));
}

TEST(SessionTime, TheCounterOutlivesASceneWithoutOne) {
  Shell shell;
  shell.Begin();
  shell.Click("Canvas/Leave");
  // Confirms that the other scene is loaded, so the milestone below must come from the counter
  // carried over.
  EXPECT_NE(lastline::FindObjectByPath(shell.world, "Canvas/Back"), nullptr);
  shell.RunUntil(121);
  EXPECT_EQ(shell.Calls("attribution"), Attribution({"tpa901"}));
  shell.Click("Canvas/Back");
  // Gives the copy that came with the reloaded scene a frame in which to remove itself before
  // counting.
  shell.world.Step(kFrame);
  EXPECT_EQ(shell.world.FindAll<SessionTimeEvent>().size(), 1u);
}

TEST(SocialStartUp, InitialisesOnceAndReportsActivationOnEveryLoad) {
  Shell shell;
  shell.Begin();
  shell.Click("Canvas/Reload");
  // The reload makes a new start-up component, but the service is already initialised, so that one
  // only reports activation.
  EXPECT_EQ(shell.Calls("social"),
            (std::vector<ll::AnalyticsRecord>{{"social", "initialize"}, {"social", "activate_app"}, {"social", "activate_app"}}));
}

TEST(SocialStartUp, AFailedInitialisationIsLoggedAndMilestonesStillGoToTheService) {
  Shell shell;
  // Has to come before Begin, whose first frame makes the attempt to initialise.
  shell.outbox.Social().FailInitialization();
  shell.Begin();
  EXPECT_EQ(std::count(shell.lines.begin(), shell.lines.end(), "Failed to Initialize the Facebook SDK"), 1);
  shell.RunUntil(121);
  // No activation is reported after the failure, yet the milestone still reaches the service.
  EXPECT_EQ(shell.Calls("social"),
            (std::vector<ll::AnalyticsRecord>{{"social", "initialize"}, {"social", "SESSION_TIME_2_MIN"}}));
}

TEST(SocialStartUp, TheServiceCoveringTheGameStopsTimeUntilItShowsItAgain) {
  Shell shell;
  shell.Begin();
  shell.outbox.Social().ShowGame(false);
  // The scale changes inside the ShowGame call, with no frame stepped in between.
  EXPECT_FLOAT_EQ(shell.world.Time().timeScale, 0);
  shell.outbox.Social().ShowGame(true);
  EXPECT_FLOAT_EQ(shell.world.Time().timeScale, 1);
  shell.Click("Canvas/Leave");  // the start-up component that listened is gone
  shell.outbox.Social().ShowGame(false);
  EXPECT_FLOAT_EQ(shell.world.Time().timeScale, 1);
}

}  // namespace
