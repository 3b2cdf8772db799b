// An asset's id and the file its errors name are its place below the content root, however the
// command line spelled the root: relative or absolute, with a trailing slash, a dot, or a link.
#include <gtest/gtest.h>

#include "platform/content/TypeRegistry.h"
#include "tests/support/Probe.h"
#include "tests/support/TempContent.h"

namespace {

namespace fs = std::filesystem;

// Runs in `dir` until it goes out of scope, so that relative roots mean something.
class InFolder {
 public:
  explicit InFolder(const fs::path& dir) : before_(fs::current_path()) { fs::current_path(dir); }
  ~InFolder() { fs::current_path(before_); }

 private:
  fs::path before_;
};

TEST(ContentPaths, IdsAndFilesAreBelowTheRootHoweverItIsSpelled) {
  test::TempDir dir;
  const fs::path content = dir.Path() / "content";
  test::TempDir elsewhere;
  fs::create_directory_symlink(content, elsewhere.Path() / "linked");
  dir.Write("content/units/art/Knight.json", R"({"kind": "Template", "name": "Knight"})");
  dir.Write("content/Top.json", R"({"kind": "Template", "name": "Top"})");
  dir.Write("content/broken/Half.json", "{");
  test::RegisterTestTypes();
  InFolder in(dir.Path());

  const std::vector<fs::path> roots = {
      content,
      content.string() + "/",
      content.string() + "//",
      content / ".",
      "content",
      "content/",
      "./content",
      "./content/./",
      "../" + dir.Path().filename().string() + "/content",
      elsewhere.Path() / "linked",
      elsewhere.Path() / "linked/",
  };
  for (auto& root : roots) {
    SCOPED_TRACE("root " + root.string());
    ll::ContentErrors errors;
    auto db = ll::ContentDb::Load(root, errors, ll::TypeRegistry::Global());
    for (auto [id, file] : {std::pair{"units/art/Knight", "units/art/Knight.json"}, {"Top", "Top.json"}}) {
      auto* entry = db->Find(id);
      ASSERT_NE(entry, nullptr) << id;
      EXPECT_EQ(entry->file, file);
    }
    EXPECT_TRUE(test::HasError(errors, "broken/Half.json", "", "malformed JSON")) << test::Listed(errors);
    EXPECT_EQ(errors.All().size(), 1u) << test::Listed(errors);
  }
}

}  // namespace
