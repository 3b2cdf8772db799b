// Both analytics services write through one outbox: in memory for tests, JSON lines on disk.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/services/Analytics.h"
#include "tests/support/TempContent.h"

namespace {

using ll::AnalyticsRecord;

/// The calls a play-time milestone makes at start-up and when it is reached, in order.
void PlayOneMilestone(ll::AttributionService& attribution, ll::SocialService& social, bool& initializedInCallback) {
  // The callback reads the flag at the moment it runs and stores it through a reference, so the
  // caller can tell whether the service was already marked initialised by then. Callers check the
  // bool straight after this helper, so the callback has to run before it returns.
  social.Initialize([&] { initializedInCallback = social.IsInitialized(); });
  social.ActivateApp();
  attribution.TrackEvent("x7k2pq");
  social.LogAppEvent("PlayTime_2min");
}

// Mirrors the four calls of PlayOneMilestone one for one, so a call added, dropped or moved there
// has to change here too.
const std::vector<AnalyticsRecord> kMilestoneRecords{{"social", "initialize"},
                                                     {"social", "activate_app"},
                                                     {"attribution", "x7k2pq"},
                                                     {"social", "PlayTime_2min"}};

/// Makes the outbox's observer append every call to `seen`.
void RecordInto(ll::AnalyticsOutbox& outbox, std::vector<AnalyticsRecord>& seen) {
  // The views are copied into strings because the records are compared long after the call that
  // passed them. `seen` is held by reference and has to outlive the outbox's last post.
  outbox.onPost = [&seen](std::string_view service, std::string_view event) {
    seen.push_back({std::string(service), std::string(event)});
  };
}

TEST(AnalyticsOutbox, MemoryModeKeepsEveryCallInOrder) {
  // Built without a file, the outbox keeps its records in memory, where Records() can return them.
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
  // The stored records and the observer's copy are checked apart, so losing a call on either path
  // fails the test.
  EXPECT_EQ(outbox.Records(), kMilestoneRecords);
  EXPECT_EQ(seen, kMilestoneRecords);
}

TEST(AnalyticsOutbox, FileModeAppendsOneJsonLinePerCallAcrossLaunches) {
  test::TempDir dir;
  // The test does not create the "data" folder, so the outbox has to make it before its first line
  // can land.
  const auto file = dir.Path() / "data" / "analytics.jsonl";
  ll::Log log;
  std::vector<std::string> errors;
  // This sink takes messages of every level, so even a warning or an info line would fail the
  // final check on `errors`.
  log.AddSink([&](ll::LogLevel, std::string_view message) { errors.emplace_back(message); });

  std::vector<AnalyticsRecord> seen;
  for (int launch = 0; launch < 2; ++launch) {
    // Each pass builds a new outbox on the same file and destroys it at the end of the pass, as a
    // restart would. A file truncated on opening would leave four lines instead of eight.
    ll::AnalyticsOutbox outbox(file, log);
    RecordInto(outbox, seen);
    ll::AttributionService attribution(outbox);
    ll::SocialService social(outbox);
    bool initializedInCallback = false;
    PlayOneMilestone(attribution, social, initializedInCallback);
    // In file mode the calls go to disk and are not kept in memory as well.
    EXPECT_TRUE(outbox.Records().empty());
  }

  std::vector<AnalyticsRecord> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    const auto json = nlohmann::json::parse(line);
    // Exactly two fields: an event posted without a key must not write an empty "key" field.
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
  // The temporary stream closes at the end of the statement, leaving a regular file where the
  // outbox path below needs a folder, so the log file cannot be opened.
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
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_EQ(observed, 2) << "the observer hears a call whatever became of the write";
}

// Binary mode keeps the bytes exact for the before and after comparisons; a file that cannot be
// opened gives an empty string.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

/// Every line of `file`, each of which must be a whole JSON record.
std::vector<nlohmann::json> Records(const std::filesystem::path& file) {
  std::vector<nlohmann::json> records;
  std::ifstream in(file);
  // A line that is not valid JSON makes parse throw, which fails the calling test, so a count from
  // here also vouches for each line.
  for (std::string line; std::getline(in, line);) records.push_back(nlohmann::json::parse(line));
  return records;
}

TEST(AnalyticsOutbox, AKeyHeldByAServiceInAnEarlierLaunchIsNotPostedAgain) {
  test::TempDir dir;
  const auto file = dir.Path() / "analytics.jsonl";
  ll::Log log;
  {
    // The inner scope closes the first outbox before the second one loads the same file.
    ll::AnalyticsOutbox first(file, log);
    first.Attribution().TrackEvent("tpa901", "Milestone_2");
  }
  ll::AnalyticsOutbox second(file, log);
  std::vector<AnalyticsRecord> seen;
  RecordInto(second, seen);
  EXPECT_TRUE(second.Holds("attribution", "Milestone_2"));
  EXPECT_FALSE(second.Holds("social", "Milestone_2")) << "a key is held per service";
  // The first launch holds this key for attribution, so the call reaches neither the file nor the
  // observer. The first social call below is new and is posted; its repeat is dropped within the
  // same launch. That leaves one observed call and two lines in the file, one from each launch.
  second.Attribution().TrackEvent("tpa901", "Milestone_2");
  second.Social().LogAppEvent("TWO_MIN", "Milestone_2");
  second.Social().LogAppEvent("TWO_MIN", "Milestone_2");
  EXPECT_EQ(seen, (std::vector<AnalyticsRecord>{{"social", "TWO_MIN"}}));
  const auto records = Records(file);
  ASSERT_EQ(records.size(), 2u);
  // The key is written with the event, which is how a later launch can know it is held.
  EXPECT_EQ(records[0], (nlohmann::json{{"service", "attribution"}, {"event", "tpa901"}, {"key", "Milestone_2"}}));
}

TEST(AnalyticsOutbox, AWriteCutShortByAFullDiskLeavesNoPartOfItsLine) {
  test::TempDir dir;
  const auto file = dir.Path() / "analytics.jsonl";
  ll::Log log;
  ll::AnalyticsOutbox(file, log).Attribution().TrackEvent("first1");
  const std::string before = ReadAll(file);
  // A child whose file-size limit ends a few bytes into the next line, as a full disk would.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // By default SIGXFSZ would kill the child at the limit. Ignored, it lets the write fail with
    // an error that the outbox can handle.
    signal(SIGXFSZ, SIG_IGN);
    // Ten more bytes fit, so the next line starts to land and is then cut off. The limit applies
    // to the child alone, and the parent can append again afterwards.
    rlimit limit{static_cast<rlim_t>(before.size() + 10), RLIM_INFINITY};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
    ll::Log childLog;
    int errors = 0;
    childLog.AddSink([&](ll::LogLevel level, std::string_view) { errors += level == ll::LogLevel::Error; });
    ll::AnalyticsOutbox outbox(file, childLog);
    outbox.Attribution().TrackEvent("second");
    // _exit skips destructors, so the child does not delete the temporary folder the parent still
    // uses, nor run on into the remaining tests. Code 3 means the limit could not be set, 4 a
    // wrong number of errors.
    _exit(errors == 1 ? 0 : 4);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the short write is one error line";
  EXPECT_EQ(ReadAll(file), before) << "the part that was written is taken back";
  ll::AnalyticsOutbox(file, log).Attribution().TrackEvent("third1");
  // The two lines are "first1" and "third1". A leftover piece of "second" would have merged with
  // the third event and failed to parse.
  EXPECT_EQ(Records(file).size(), 2u);
}

TEST(AnalyticsOutbox, ABrokenLastLineIsSetAsideAtStartWithOneErrorLine) {
  test::TempDir dir;
  const auto file = dir.Path() / "analytics.jsonl";
  const std::string whole = R"({"service":"social","event":"initialize"})" "\n";
  // Cut off inside a field name and without a newline, as an interrupted append would leave it.
  const std::string broken = R"({"service":"attribution","ev)";
  dir.Write("analytics.jsonl", whole + broken);
  ll::Log log;
  std::vector<std::string> errors;
  log.AddSink([&](ll::LogLevel level, std::string_view message) {
    if (level == ll::LogLevel::Error) errors.emplace_back(message);
  });
  ll::AnalyticsOutbox outbox(file, log);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("analytics.jsonl.broken-1"), std::string::npos) << errors[0];
  // Just the fragment moves to the side file; the whole line before it stays in place and is one
  // of the two records counted below.
  EXPECT_EQ(ReadAll(dir.Path() / "analytics.jsonl.broken-1"), broken);
  outbox.Social().ActivateApp();
  EXPECT_EQ(Records(file).size(), 2u) << "the next event starts a line of its own";
}

}  // namespace
