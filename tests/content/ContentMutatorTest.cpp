// The content fuzzer's mutator sends a mutated input back to a file it can read in place.
#include <gtest/gtest.h>

#include "tests/support/ContentMutator.h"

namespace {

TEST(ContentMutatorTest, KnownPathIsAShippedFileOfTheTextsKind) {
  // Shipped files are listed without .json, each with its kind; the paths passed in and returned
  // carry the extension.
  const test::ContentMutator mutator({{"art/Face", "Sprite"}, {"units/Bow", "Template"}}, {});
  struct Case {
    std::string path, text, expected;
  };
  const std::vector<Case> cases = {
      {"art/Face.json", R"({"kind": "Sprite"})", "art/Face.json"},
      {"art/Face.json", R"({ "kind" :"Template", "x": 1})", "units/Bow.json"},
      {"new/File.json", R"({"kind": "Template"})", "units/Bow.json"},
      {"art/Face.json", R"({"kind": "NoSuchKind"})", "art/Face.json"},
      {"art/Face.json", "not json", "art/Face.json"},
  };
  // Each kind has one shipped file here, so the seed must not change the answer. In the second row
  // the path is shipped but the text's kind differs, and the kind wins.
  for (const Case& c : cases)
    for (std::uint32_t seed : {1u, 2u, 3u})
      EXPECT_EQ(mutator.KnownPath(c.path, c.text, seed), c.expected) << c.path << " " << c.text;
}

// Neither path nor text points to a file, so either shipped one is accepted.
TEST(ContentMutatorTest, KnownPathForAnUnknownKindAtANewPathIsSomeShippedFile) {
  const test::ContentMutator mutator({{"art/Face", "Sprite"}, {"units/Bow", "Template"}}, {});
  const std::string path = mutator.KnownPath("new/File.json", "{}", 7);
  EXPECT_TRUE(path == "art/Face.json" || path == "units/Bow.json") << path;
}

}  // namespace
