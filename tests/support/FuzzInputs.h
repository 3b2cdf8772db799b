#pragma once
// What the fuzz targets do with one input, shared with the tests that replay every input the
// fuzzer ever crashed on (tests/fixtures/fuzz/).
#include <map>
#include <memory>
#include <optional>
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

/// The shipped content in which one file at a time is replaced by an input: its first line is the
/// file's path below the content folder, the rest is the file's text. Each input is checked as
/// `lastline check` does and, when it passes, the game runs a few frames on it. The content is
/// loaded once and the input's file read in its place; an input that makes a new file or changes
/// a file's kind is tried on a copy of the folder, loaded whole.
class ContentFuzzer {
 public:
  ContentFuzzer();
  FuzzOutcome Run(std::string_view input);

 private:
  /// None when the input cannot be read in place.
  std::optional<FuzzOutcome> RunInPlace(const std::string& file, const std::string& text);
  FuzzOutcome RunOnCopy(const std::filesystem::path& file, std::string_view text);

  std::shared_ptr<ll::ContentDb> shipped_;
  std::map<std::string, std::string> shippedTexts_;  // every content file's text, by its path
  TempDir content_;                                  // a copy, for the inputs loaded whole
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
