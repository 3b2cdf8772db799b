// Where the game looks for its content when --content does not say: near the executable first,
// then in the working directory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ContentDir.h"
#include "tests/support/TempContent.h"

namespace {

TEST(ContentDir, FoundNearTheExecutableElseInTheWorkingDirectory) {
  struct Case {
    const char* layout;
    std::vector<std::string> manifests;  // folders below the root that hold a manifest.json
    std::string executable, working, found;
  };
  for (const auto& c : std::vector<Case>{
           {"installed beside the executable", {"game/content"}, "game", "home", "game/content"},
           {"a build tree", {"content"}, "build/release", "home", "content"},
           {"the executable's wins", {"build/release/content", "home/content"}, "build/release", "home",
            "build/release/content"},
           {"three folders up is too far", {"content"}, "a/b/c", "home", "home/content"},
           {"a folder without a manifest is not content", {"bin/content/sprites"}, "bin", "home", "home/content"},
           {"only in the working directory", {"home/content"}, "opt/bin", "home", "home/content"},
           {"nowhere", {}, "opt/bin", "home", "home/content"},
       }) {
    test::TempDir root;
    root.Write(c.executable + "/lastline", "");
    for (auto& m : c.manifests) root.Write(m + "/manifest.json", R"({"kind": "Manifest"})");
    auto found = lastline::FindContentDir(root.Path() / c.executable, root.Path() / c.working);
    EXPECT_EQ(found.lexically_normal(), (root.Path() / c.found).lexically_normal()) << c.layout;
  }
}

}  // namespace
