// Every input that ever broke a fuzz target (tests/fixtures/fuzz/TARGET/), replayed through the
// target's own code: each now ends in the problem it should have been, or in a run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "tests/support/FuzzInputs.h"

namespace {

namespace fs = std::filesystem;

struct Regression {
  std::string input;     // file name below tests/fixtures/fuzz/TARGET/
  std::string expected;  // a part of one problem line; empty when the input must run
};

std::string Input(const std::string& target, const std::string& name) {
  std::ifstream in(fs::path(LASTLINE_FIXTURES) / "fuzz" / target / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A case without a row would replay without saying what it should come to.
void ExpectEveryInputHasARow(const std::string& target, const std::vector<Regression>& rows) {
  std::set<std::string> listed;
  for (auto& row : rows) listed.insert(row.input);
  for (auto& entry : fs::directory_iterator(fs::path(LASTLINE_FIXTURES) / "fuzz" / target))
    EXPECT_TRUE(listed.count(entry.path().filename().string())) << entry.path() << " has no row";
}

template <class Fuzzer>
void Replay(const std::string& target, const std::vector<Regression>& rows) {
  ExpectEveryInputHasARow(target, rows);
  Fuzzer fuzzer;
  for (auto& row : rows) {
    test::FuzzOutcome outcome = fuzzer.Run(Input(target, row.input));
    std::string all;
    bool found = false;
    for (auto& line : outcome.problems) {
      all += "\n  " + line;
      found |= line.find(row.expected) != std::string::npos;
    }
    if (row.expected.empty()) EXPECT_TRUE(outcome.ran) << row.input << all;
    else EXPECT_TRUE(found && !outcome.ran) << row.input << ": expected \"" << row.expected << "\", got" << all;
  }
}

TEST(FuzzRegressions, ContentInputs) {
  Replay<test::ContentFuzzer>(
      "content_fuzz",
      {{"number-beyond-double", "data/stages/Progress.json:/x: number overflow parsing '1e400'"},
       {"children-thousands-deep", "templates/Deep.json:/children/0/children/0/"},
       {"field-value-nested-deep", "templates/DeepField.json:/components/0/color/0/0/"},
       {"thousands-of-tones", "audio/Many.json:/synth: a tune has at most 1000 tones, this one has 1001"},
       {"tones-of-ten-minutes", "audio/Long.json:/synth: the tune lasts 6000.0 seconds"},
       {"newline-in-a-string", R"(data/Line.json:/kind: unknown kind "Line\nbreak")"},
       {"stage-2147483647", "data/stages/StageCatalogue.json:/stageInfos/1/Stage: must be at most 9999, got 2147483647"},
       {"empty-wave-list", "data/waves/Waves1.json:/stageWaveInfo/wave: must not be empty"},
       {"fight-time-of-ages", ""}});
}

}  // namespace
