// Both analytics services write through one outbox: in memory for tests, JSON lines on disk.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/services/Analytics.h"
#include "tests/support/TempContent.h"

namespace {

using ll::AnalyticsRecord;

/// The calls a play-time milestone makes at start-up and when it is reached, in order.
void PlayOneMilestone(ll::AttributionService& attribution, ll::SocialService& social, bool& initializedInCallback) {
  // The callback samples IsInitialized at the moment it runs, so the flag stays false both when
  // the callback is never called and when it comes before the service counts as initialised.
  social.Initialize([&] { initializedInCallback = social.IsInitialized(); });
  social.ActivateApp();
  attribution.TrackEvent("x7k2pq");
  social.LogAppEvent("PlayTime_2min");
}

// Must match the four calls of PlayOneMilestone one for one, in order. The memory test compares
// against it once, the file test against two copies in a row.
const std::vector<AnalyticsRecord> kMilestoneRecords{{"social", "initialize"},
                                                     {"social", "activate_app"},
                                                     {"attribution", "x7k2pq"},
                                                     {"social", "PlayTime_2min"}};

/// Makes the outbox's observer append every call to `seen`.
void RecordInto(ll::AnalyticsOutbox& outbox, std::vector<AnalyticsRecord>& seen) {
  // The observer is handed views, so each is copied into a string that can outlive the call.
  // `seen` is captured by reference and must live as long as the outbox may post.
  outbox.onPost = [&seen](std::string_view service, std::string_view event) {
    seen.push_back({std::string(service), std::string(event)});
  };
}

TEST(AnalyticsOutbox, MemoryModeKeepsEveryCallInOrder) {
  ll::AnalyticsOutbox outbox;
  std::vector<AnalyticsRecord> seen;
  RecordInto(outbox, seen);
  ll::AttributionService attribution(outbox);
  ll::SocialService social(outbox);
  EXPECT_FALSE(social.IsInitialized());

  bool initializedInCallback = false;
  PlayOneMilestone(attribution, social, initializedInCallback);

  EXPECT_TRUE(initializedInCallback) << "the callback must already see the service initialised";
  EXPECT_TRUE(social.IsInitialized());
  // The outbox's own list and the observer are separate routes, so each is compared on its own.
  EXPECT_EQ(outbox.Records(), kMilestoneRecords);
  EXPECT_EQ(seen, kMilestoneRecords);
}

TEST(AnalyticsOutbox, FileModeAppendsOneJsonLinePerCallAcrossLaunches) {
  test::TempDir dir;
  const auto file = dir.Path() / "data" / "analytics.jsonl";
  ll::Log log;
  std::vector<std::string> errors;
  // This sink ignores the level, so the final empty check demands that the outbox logs nothing at
  // all, not just no errors.
  log.AddSink([&](ll::LogLevel, std::string_view message) { errors.emplace_back(message); });

  std::vector<AnalyticsRecord> seen;
  // A new outbox on the same path stands for a relaunch. `seen` sits outside the loop and gathers
  // 4 + 4 = 8 records, as the file must; an outbox that truncated on opening would leave 4.
  for (int launch = 0; launch < 2; ++launch) {
    ll::AnalyticsOutbox outbox(file, log);
    RecordInto(outbox, seen);
    ll::AttributionService attribution(outbox);
    ll::SocialService social(outbox);
    bool initializedInCallback = false;
    PlayOneMilestone(attribution, social, initializedInCallback);
    // With a file as the destination, nothing is kept in memory.
    EXPECT_TRUE(outbox.Records().empty());
  }

  std::vector<AnalyticsRecord> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    const auto json = nlohmann::json::parse(line);
    ASSERT_EQ(json.size(), 2u) << line;
    lines.push_back({json.at("service").get<std::string>(), json.at("event").get<std::string>()});
  }
  auto twice = kMilestoneRecords;
  twice.insert(twice.end(), kMilestoneRecords.begin(), kMilestoneRecords.end());
  EXPECT_EQ(lines, twice);
  EXPECT_EQ(seen, twice);
  EXPECT_TRUE(errors.empty());
}

TEST(AnalyticsOutbox, AFailedWriteIsOneErrorLinePerCall) {
  test::TempDir dir;
  // The temporary stream closes at the end of this statement, so a regular file already occupies
  // the path where the outbox needs a folder.
  std::ofstream(dir.Path() / "blocker") << "not a folder";
  ll::Log log;
  std::vector<std::string> errors;
  log.AddSink([&](ll::LogLevel level, std::string_view message) {
    if (level == ll::LogLevel::Error) errors.emplace_back(message);
  });
  ll::AnalyticsOutbox outbox(dir.Path() / "blocker" / "analytics.jsonl", log);
  int observed = 0;
  outbox.onPost = [&](std::string_view, std::string_view) { ++observed; };
  ll::AttributionService attribution(outbox);

  attribution.TrackEvent("abc123");
  attribution.TrackEvent("def456");
  // Two calls give two errors: a repeated failure is not folded into one report, and constructing
  // the outbox adds none of its own.
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_EQ(observed, 2) << "the observer hears a call whatever became of the write";
}

}  // namespace
