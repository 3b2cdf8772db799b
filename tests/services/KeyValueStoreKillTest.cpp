// The store killed with SIGKILL while it writes, by a real child process, again and again: every
// time it loads cleanly and holds either the old or the new value of every key.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/KeyValueStore.h"
#include "tests/support/TempContent.h"

namespace {

constexpr int kKeys = 40;  // enough text that a kill often lands inside a write

std::string Key(int i) { return "Key_" + std::to_string(i); }

/// In the child: from what the store holds, writes generation after generation of every key, and
/// reports each finished flush on `report`. Never returns; the parent kills it.
[[noreturn]] void WriteForever(const std::filesystem::path& file, int report) {
  ll::Log log;
  ll::KeyValueStore store(file, log);
  for (int generation = store.GetInt("Generation", 0) + 1;; ++generation) {
    for (int i = 0; i < kKeys; ++i) store.SetInt(Key(i), generation);
    store.SetInt("Generation", generation);
    store.Flush();
    if (write(report, &generation, sizeof generation) != sizeof generation) _exit(1);
  }
}

/// The last generation the child reported before it died.
int LastReported(int report) {
  int last = 0, generation = 0;
  while (read(report, &generation, sizeof generation) == sizeof generation) last = generation;
  return last;
}

TEST(KeyValueStoreKill, EveryKeyHoldsTheOldOrTheNewValueAfterAKillDuringWrites) {
  test::TempDir dir;
  const auto file = dir.Path() / "store.json";
  std::mt19937 random(7);
  std::uniform_int_distribution<int> pause(0, 4000);  // microseconds after the child has begun
  int confirmed = 0;
  for (int round = 0; round < 25; ++round) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      WriteForever(file, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    int first = 0;  // wait until it has flushed once, so every round kills a writing process
    ASSERT_EQ(read(pipeEnds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first));
    std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    const int reported = std::max(first, LastReported(pipeEnds[0]));
    close(pipeEnds[0]);
    ASSERT_GT(reported, confirmed) << "each round begins from the store the last one left";
    confirmed = reported;

    ll::Log log;
    std::vector<std::string> errors;
    log.AddSink([&](ll::LogLevel level, std::string_view message) {
      if (level == ll::LogLevel::Error) errors.emplace_back(message);
    });
    ll::KeyValueStore store(file, log);
    ASSERT_TRUE(errors.empty()) << "round " << round << ": " << errors.front();
    // The flush under way when the kill came either made it whole or not at all.
    const int generation = store.GetInt("Generation", -1);
    ASSERT_TRUE(generation == confirmed || generation == confirmed + 1) << "round " << round << ": " << generation;
    for (int i = 0; i < kKeys; ++i) ASSERT_EQ(store.GetInt(Key(i), -1), generation) << Key(i) << " in round " << round;
    confirmed = generation;
  }
}

}  // namespace
