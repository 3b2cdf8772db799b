// The persistent store: round trips, corrupt files set aside, atomic and change-only writes.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/KeyValueStore.h"
#include "tests/support/TempContent.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Lists one level, without descending into folders. It throws if `dir` does not exist, so callers
// need the folder to be there.
std::set<std::string> NamesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

class KeyValueStoreTest : public testing::Test {
 protected:
  KeyValueStoreTest() {
    // Collects error lines alone, so tests can count them without being upset by messages of other
    // levels.
    log.AddSink([this](ll::LogLevel level, std::string_view message) {
      if (level == ll::LogLevel::Error) errors.emplace_back(message);
    });
  }
  /// The store lives in folders that do not exist yet, as on a first launch.
  fs::path Folder() const { return dir.Path() / "data" / "lastline"; }
  fs::path File() const { return Folder() / "store.json"; }
  void WriteFile(const std::string& text) const {
    // Creates the folders first, because an ofstream does not make missing parents and would fail
    // silently.
    fs::create_directories(Folder());
    std::ofstream(File(), std::ios::binary) << text;
  }

  test::TempDir dir;
  ll::Log log;
  std::vector<std::string> errors;
};

TEST_F(KeyValueStoreTest, ValuesSurviveAFlushAndReload) {
  {
    // The scope ends the first store before the reload, so the values checked below can only have
    // come from the file.
    ll::KeyValueStore store(File(), log);
    store.SetInt("SessionTime_TimeSecond", 125);
    store.SetInt("SessionTime_2_Send", 1);
    // The two ends of int must load as ordinary values; the BeyondInt case further down covers a
    // number outside them.
    store.SetInt("lowest", INT_MIN);
    store.SetInt("highest", INT_MAX);
    store.SetInt("점수", -4);
    store.SetInt("a \"quoted\"\\key\n", 7);  // written escaped
    store.SetInt("SessionTime_TimeSecond", 126);  // the last value wins
    store.Flush();
  }
  ll::KeyValueStore reloaded(File(), log);
  EXPECT_EQ(reloaded.GetInt("SessionTime_TimeSecond", 0), 126);
  EXPECT_EQ(reloaded.GetInt("SessionTime_2_Send", 0), 1);
  EXPECT_EQ(reloaded.GetInt("lowest", 0), INT_MIN);
  EXPECT_EQ(reloaded.GetInt("highest", 0), INT_MAX);
  EXPECT_EQ(reloaded.GetInt("점수", 0), -4);
  EXPECT_EQ(reloaded.GetInt("a \"quoted\"\\key\n", 0), 7);
  EXPECT_TRUE(errors.empty());
}

TEST_F(KeyValueStoreTest, AMemoryStoreKeepsValuesAndWritesNothing) {
  // A memory store has no file; a write would land in the working folder.
  const fs::path before = fs::current_path();
  // The working folder belongs to the whole process. Moving it to the empty temporary folder makes
  // a stray relative write show up in NamesIn.
  fs::current_path(dir.Path());
  {
    ll::KeyValueStore store(log);
    store.SetInt("SessionTime_TimeSecond", 42);
    store.Flush();
    EXPECT_EQ(store.GetInt("SessionTime_TimeSecond", 0), 42);
  }
  // Restored before the fixture deletes the folder, so later tests do not run from a path that is
  // gone. The checks above are EXPECT, not ASSERT, so a failure still reaches this line.
  fs::current_path(before);
  EXPECT_TRUE(NamesIn(dir.Path()).empty());
  EXPECT_TRUE(errors.empty());
}

TEST_F(KeyValueStoreTest, MissingKeysGiveTheFallbackAndAStoredZeroIsPresent) {
  ll::KeyValueStore store(File(), log);
  EXPECT_FALSE(store.HasKey("SessionTime_5_Send"));
  EXPECT_EQ(store.GetInt("SessionTime_5_Send", 42), 42);
  store.SetInt("SessionTime_5_Send", 0);
  EXPECT_TRUE(store.HasKey("SessionTime_5_Send"));
  EXPECT_EQ(store.GetInt("SessionTime_5_Send", 42), 0);
  EXPECT_FALSE(store.HasKey("SessionTime_5"));  // keys match whole, not by prefix
  EXPECT_TRUE(errors.empty()) << "a missing file is an empty store, not an error";
}

TEST_F(KeyValueStoreTest, ObserverSeesEverySetEvenWhenTheValueIsUnchanged) {
  ll::KeyValueStore store(File(), log);
  std::vector<std::pair<std::string, int>> seen;
  store.onSet = [&](std::string_view key, int value) { seen.emplace_back(key, value); };
  store.SetInt("a", 1);
  // A repeated value is no change as far as Flush is concerned, yet the observer must still hear
  // it.
  store.SetInt("a", 1);
  store.SetInt("b", -2);
  const std::vector<std::pair<std::string, int>> expected{{"a", 1}, {"a", 1}, {"b", -2}};
  EXPECT_EQ(seen, expected);
}

struct CorruptCase {
  // Becomes the suffix of the test's name, so it may hold only letters and digits.
  const char* name;
  const char* text;
};
// googletest finds this by argument-dependent lookup and prints the case name in failure messages
// instead of the struct's raw bytes.
void PrintTo(const CorruptCase& c, std::ostream* out) { *out << c.name; }

class KeyValueStoreCorrupt : public KeyValueStoreTest, public testing::WithParamInterface<CorruptCase> {};

TEST_P(KeyValueStoreCorrupt, IsSetAsideWithOneErrorAndPlayGoesOn) {
  const std::string oldBytes = GetParam().text;
  WriteFile(oldBytes);
  // Loading happens in the constructor, so the error and the renamed file are already there when
  // it returns.
  ll::KeyValueStore store(File(), log);

  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(File().string()), std::string::npos) << errors[0];
  const auto aside = Folder() / "store.json.corrupt-1";
  ASSERT_TRUE(fs::exists(aside));
  EXPECT_EQ(ReadAll(aside), oldBytes);
  // The bad file is moved rather than copied, which leaves the name free for the next save.
  EXPECT_FALSE(fs::exists(File()));
  EXPECT_FALSE(store.HasKey("a"));

  store.SetInt("a", 3);
  store.Flush();
  // A second load of the same folder must find a good file and add no error, so the count stays at
  // one.
  ll::KeyValueStore reloaded(File(), log);
  EXPECT_EQ(reloaded.GetInt("a", 0), 3);
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(ReadAll(aside), oldBytes) << "saving again must not touch the copy set aside";
}

// Each text breaks one rule: the file must parse, be an object, and hold only integers that fit an
// int. 4294967296 is 2 to the 32nd, which a careless narrowing would turn into 0. An empty file
// counts as corrupt, whereas a missing one is simply an empty store.
INSTANTIATE_TEST_SUITE_P(KeyValueStore, KeyValueStoreCorrupt,
                         testing::Values(CorruptCase{"InvalidJson", "{\"a\": 1,"},
                                         CorruptCase{"ArrayInsteadOfObject", "[1, 2]"},
                                         CorruptCase{"StringValue", "{\"a\": \"1\"}"},
                                         CorruptCase{"FractionValue", "{\"a\": 1.5}"},
                                         CorruptCase{"BeyondInt", "{\"a\": 4294967296}"},
                                         CorruptCase{"NestedObject", "{\"a\": {\"b\": 1}}"},
                                         CorruptCase{"EmptyFile", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// A folder in the file's place cannot be read at all; it is set aside like a corrupt file.
TEST_F(KeyValueStoreTest, AnUnreadableFileIsSetAsideToo) {
  // The nested folder makes the obstacle non-empty and later proves that it was moved whole.
  fs::create_directories(File() / "inside");
  ll::KeyValueStore store(File(), log);
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_TRUE(fs::is_directory(Folder() / "store.json.corrupt-1" / "inside"));
  store.SetInt("a", 3);
  store.Flush();
  EXPECT_EQ(ll::KeyValueStore(File(), log).GetInt("a", 0), 3);
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(KeyValueStoreTest, ALaterCorruptFileDoesNotOverwriteTheOneSetAside) {
  WriteFile("first bad");
  { ll::KeyValueStore store(File(), log); }
  // The name ending in -1 is taken by now, so the second bad file has to get the next free number.
  WriteFile("second bad");
  { ll::KeyValueStore store(File(), log); }

  EXPECT_EQ(errors.size(), 2u);
  EXPECT_EQ(ReadAll(Folder() / "store.json.corrupt-1"), "first bad");
  EXPECT_EQ(ReadAll(Folder() / "store.json.corrupt-2"), "second bad");
}

TEST_F(KeyValueStoreTest, FlushLeavesOnlyTheCompleteFile) {
  ll::KeyValueStore store(File(), log);
  for (int round = 1; round <= 2; ++round) {
    // The value differs in each round because Flush skips the write when nothing changed, and the
    // second round would then test nothing.
    store.SetInt("round", round);
    store.Flush();
    EXPECT_EQ(NamesIn(Folder()), std::set<std::string>{"store.json"});
    const auto json = nlohmann::json::parse(ReadAll(File()));
    EXPECT_EQ(json, nlohmann::json({{"round", round}}));
  }
}

// A process killed mid-write leaves its temporary file behind (`<name>.tmp` before temp names
// carried the writer's process id); the store must read only the real file, and no leftover stays.
TEST_F(KeyValueStoreTest, LeftoverFromAnInterruptedWriteIsIgnored) {
  struct Case {
    const char* name;
    bool targetExists;
  };
  for (auto [name, targetExists] : {Case{"beside a saved store", true}, Case{"before any save", false}}) {
    SCOPED_TRACE(name);
    fs::remove_all(Folder());
    errors.clear();
    if (targetExists) WriteFile("{\"kept\": 7}");
    fs::create_directories(Folder());
    // The leftover says 99 where the real file says 7, so the value read back shows which file was
    // loaded. Without a real file the answer must be the fallback -1, not 99.
    std::ofstream(Folder() / "store.json.tmp", std::ios::binary) << "{\"kept\": 99, \"half";

    ll::KeyValueStore store(File(), log);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(store.GetInt("kept", -1), targetExists ? 7 : -1);

    store.SetInt("more", 1);
    store.Flush();
    EXPECT_EQ(NamesIn(Folder()), std::set<std::string>{"store.json"});
    ll::KeyValueStore reloaded(File(), log);
    EXPECT_EQ(reloaded.GetInt("kept", -1), targetExists ? 7 : -1);
    EXPECT_EQ(reloaded.GetInt("more", 0), 1);
  }
}

// What a killed writer may leave behind: its own temp file. A writer that still runs may be about
// to rename its temp file and is left alone.
TEST_F(KeyValueStoreTest, TempFilesOfGoneWritersAreRemovedAtLoad) {
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  // Until it is reaped, an exited child stays a zombie and keeps its process id. After this call
  // the id belongs to no process, unless the system hands it out again.
  waitpid(gone, nullptr, 0);
  // The parent of the test process is sure to be another process and is normally still running, so
  // it stands for a second live writer.
  const std::string running = "store.json.tmp-" + std::to_string(getppid());
  WriteFile("{\"kept\": 7}");
  for (const std::string& name : {"store.json.tmp-" + std::to_string(gone), running, std::string("store.json.tmp")})
    std::ofstream(Folder() / name) << "{\"half";

  ll::KeyValueStore store(File(), log);
  EXPECT_EQ(store.GetInt("kept", 0), 7);
  EXPECT_EQ(NamesIn(Folder()), (std::set<std::string>{"store.json", running}));
  EXPECT_TRUE(errors.empty());
}

// Devices and pipes never end or never answer; a file of gigabytes is no store of integers.
TEST_F(KeyValueStoreTest, AnEndlessOrHugeFileIsSetAsideUnread) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    const char* reason;
  };
  // Each maker puts a different obstacle at the store's path. Opening a pipe for reading blocks
  // until a writer comes, so a store that simply opened it would hang the test. The large file is
  // braces around kMaxFileBytes spaces, two bytes over the limit; it is a valid empty object, so
  // size alone can be the reason to refuse it.
  for (auto& c : std::vector<Case>{
           {"a link to an endless device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, "not a regular file"},
           {"a pipe nobody writes", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0644), 0); }, "not a regular file"},
           {"a file over the size limit",
            [](const fs::path& f) { std::ofstream(f) << "{" << std::string(ll::KeyValueStore::kMaxFileBytes, ' ') << "}"; },
            "larger than"}}) {
    SCOPED_TRACE(c.what);
    fs::remove_all(Folder());
    fs::create_directories(Folder());
    errors.clear();
    c.make(File());
    ll::KeyValueStore store(File(), log);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
    // symlink_status looks at the link itself instead of following it, so this checks that the
    // link was moved and not its target.
    EXPECT_TRUE(fs::exists(fs::symlink_status(Folder() / "store.json.corrupt-1")));
    EXPECT_FALSE(store.HasKey("a"));
  }
}

// Every value of one write carries the write's number, so a mix of two writes shows.
void WriteRounds(const fs::path& file, int writer, int rounds) {
  ll::Log log;
  ll::KeyValueStore store(file, log);
  for (int round = 1; round <= rounds; ++round) {
    store.SetInt("writer", writer);
    // Writer 2 in round 300 stores 200300 under each of the 50 keys. The sum can be split again as
    // long as the round stays below 100000.
    for (int key = 0; key < 50; ++key) store.SetInt("key" + std::to_string(key), writer * 100000 + round);
    store.Flush();
  }
}

// Whether `text` is one whole write of WriteRounds: {"writer": W, "keyN": W * 100000 + round, ...}.
bool IsOneWholeWrite(const std::string& text, int* round = nullptr) {
  // With exceptions turned off, text that does not parse gives a discarded value, which fails the
  // is_object test. The size of 51 is the 50 numbered keys plus "writer".
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object() || json.size() != 51 || !json.contains("writer")) return false;
  const int writer = json.value("writer", -1);
  const int value = json.value("key0", -1);
  for (int key = 0; key < 50; ++key)
    if (json.value("key" + std::to_string(key), -1) != value) return false;
  // For 200300 from writer 2 this gives 300, and the division below gives back 2. A "writer" field
  // from one process beside keys from the other fails that last comparison.
  if (round) *round = value - writer * 100000;
  return value / 100000 == writer;
}

TEST_F(KeyValueStoreTest, AWriterKilledMidWriteLeavesTheLastWholeStore) {
  fs::create_directories(Folder());
  for (int attempt = 0; attempt < 10; ++attempt) {
    const pid_t writer = fork();
    if (writer == 0) {
      // INT_MAX / 100000 - 1 is 21473, so the largest value written is 121473, well inside an int,
      // while the child has far more rounds than a short test needs.
      WriteRounds(File(), 1, INT_MAX / 100000 - 1);
      _exit(0);
    }
    // The wait grows from 20 to 83 milliseconds over the ten attempts, so the kills land at
    // different points of the writing.
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + 7 * attempt));
    kill(writer, SIGKILL);
    // Reaping the writer first matters: the load below removes temporary files of processes that
    // are gone, and the folder check relies on that.
    waitpid(writer, nullptr, 0);
    if (!fs::exists(File())) continue;  // killed before its first rename
    EXPECT_TRUE(IsOneWholeWrite(ReadAll(File()))) << ReadAll(File());
    ll::KeyValueStore store(File(), log);
    EXPECT_EQ(NamesIn(Folder()), std::set<std::string>{"store.json"});
  }
  EXPECT_TRUE(errors.empty());
}

// Two games on one data folder: every moment the file is one whole write of one of them, and when
// both are done it is the later one's last write.
TEST_F(KeyValueStoreTest, TwoProcessesOnOneFolderNeverPublishAnEmptyOrMixedStore) {
  constexpr int kRounds = 300;
  fs::create_directories(Folder());
  std::vector<pid_t> writers;
  for (int writer = 1; writer <= 2; ++writer) {
    const pid_t pid = fork();
    if (pid == 0) {
      WriteRounds(File(), writer, kRounds);
      // Leaves without running destructors, so a finished writer does not delete the folder that
      // the other writer and the parent still use.
      _exit(0);
    }
    writers.push_back(pid);
  }
  int reads = 0, broken = 0;
  auto running = [&] {
    for (pid_t pid : writers)
      if (waitpid(pid, nullptr, WNOHANG) == 0) return true;
    return false;
  };
  while (running()) {
    // The file is missing until the first writer publishes; such a pass is not counted as a read.
    if (!fs::exists(File())) continue;
    ++reads;
    if (!IsOneWholeWrite(ReadAll(File()))) ++broken;
  }
  EXPECT_EQ(broken, 0) << "of " << reads << " reads";
  int round = 0;
  EXPECT_TRUE(IsOneWholeWrite(ReadAll(File()), &round));
  // Each writer's last flush is its round 300, so whichever finishes last, the file must carry
  // that round.
  EXPECT_EQ(round, kRounds);
  EXPECT_EQ(NamesIn(Folder()), std::set<std::string>{"store.json"});
}

// Removing the file after a save shows whether a later Flush wrote: only a real change brings it back.
TEST_F(KeyValueStoreTest, FlushWritesOnlyWhenSomethingChanged) {
  ll::KeyValueStore store(File(), log);
  store.Flush();
  // Checks the folder and not just the file: neither loading nor an idle Flush may create it.
  EXPECT_FALSE(fs::exists(Folder())) << "a store nobody changed writes nothing";

  store.SetInt("a", 1);
  store.Flush();
  ASSERT_TRUE(fs::exists(File()));
  fs::remove(File());

  store.Flush();
  EXPECT_FALSE(fs::exists(File())) << "nothing changed since the last write";
  store.SetInt("a", 1);
  store.Flush();
  EXPECT_FALSE(fs::exists(File())) << "setting the same value is no change";
  store.SetInt("a", 2);
  store.Flush();
  EXPECT_TRUE(fs::exists(File()));
}

TEST_F(KeyValueStoreTest, ALoadedStoreWithoutChangesDoesNotRewriteItsFile) {
  WriteFile("{\"a\": 1}");
  ll::KeyValueStore store(File(), log);
  // Loading must not mark the store as changed. If it did, the Flush below would bring the file
  // back.
  fs::remove(File());
  store.Flush();
  EXPECT_FALSE(fs::exists(File()));
}

// A regular file where the store's folder should be makes every write fail, even for root.
TEST_F(KeyValueStoreTest, AFailedFlushIsReportedOnceAndKeepsTheValues) {
  const auto blocker = dir.Path() / "blocker";
  std::ofstream(blocker) << "not a folder";
  const auto file = blocker / "store.json";
  ll::KeyValueStore store(file, log);
  store.SetInt("a", 1);
  store.Flush();
  // Fails in the same way as the first attempt and must not add a second error line.
  store.Flush();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
  EXPECT_EQ(store.GetInt("a", 0), 1);

  fs::remove(blocker);
  // With the obstacle gone, this save has to create the folder itself. It must also write "a",
  // which never reached the disk, along with "b".
  store.SetInt("b", 2);
  store.Flush();
  EXPECT_EQ(errors.size(), 1u);
  ll::KeyValueStore reloaded(file, log);
  EXPECT_EQ(reloaded.GetInt("a", 0), 1) << "values from the failed save go out with the next one";
  EXPECT_EQ(reloaded.GetInt("b", 0), 2);
}

TEST_F(KeyValueStoreTest, AFolderThatKeepsRefusingWritesIsOneLinePerDistinctErrorThenACount) {
  const auto blocker = dir.Path() / "blocker";
  std::ofstream(blocker) << "not a folder";
  {
    ll::KeyValueStore store(blocker / "store.json", log);
    for (int second = 1; second <= 30; ++second) {  // the play time saved every second
      // A new value each time gives every Flush something to write, so all 30 attempts really
      // fail: one is logged at once and the other 29 are counted.
      store.SetInt("SessionTime_TimeSecond", second);
      store.Flush();
    }
    // Checked inside the scope, while the store is still open and the repeats have not been
    // reported.
    EXPECT_EQ(errors.size(), 1u);
  }
  ASSERT_EQ(errors.size(), 2u) << "the count comes when the store closes";
  EXPECT_NE(errors[1].find("29 more times"), std::string::npos) << errors[1];
}

}  // namespace
