#pragma once
// What the fuzz targets do with one input, shared with the tests that replay every input the
// fuzzer ever crashed on (tests/fixtures/fuzz/).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/TempContent.h"

namespace test {

/// What the program made of one input.
struct FuzzOutcome {
  std::vector<std::string> problems;  // content errors or script problems, one line each
  bool ran = false;                   // it passed and the game ran on it
};

/// A copy of the shipped content in which one file at a time is replaced by an input: its first
/// line is the file's path below the content folder, the rest is the file's text. Each input is
/// checked as `lastline check` does and, when it passes, the game runs a few frames on it.
class ContentFuzzer {
 public:
  ContentFuzzer();
  FuzzOutcome Run(std::string_view input);

 private:
  TempDir content_;
  TempDir data_;
};

/// Each input is a script (`--script FILE`) for the shipped game, which runs a second with it when
/// it reads cleanly. The content is loaded once for all inputs.
class ScriptFuzzer {
 public:
  ScriptFuzzer();
  FuzzOutcome Run(std::string_view script);

 private:
  std::shared_ptr<ll::ContentDb> content_;
  TempDir files_;
};

}  // namespace test
