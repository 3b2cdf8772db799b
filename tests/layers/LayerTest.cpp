// The layers keep to their direction: the engine never reaches into the game or the executable,
// the game never talks to SDL itself, and the engine's own folders include only downwards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/TempContent.h"

namespace {

namespace fs = std::filesystem;

struct LayerRule {
  const char* folder;                          // below the source root, with its trailing '/'
  std::initializer_list<const char*> forbidden;  // include targets of a file in it must not start so
};

const LayerRule kRules[] = {
    {"platform/", {"Scripts/", "app/", "tests/"}},
    {"Scripts/", {"SDL", "app/"}},
    {"platform/core/", {"platform/content/", "platform/sprite/", "platform/ui/", "platform/render/", "platform/anim/",
                        "platform/audio/", "platform/physics/"}},
    {"platform/sprite/", {"platform/ui/", "platform/render/", "platform/anim/"}},
    {"platform/ui/", {"platform/render/", "platform/anim/"}},
};

/// The target of an `#include <x>` or `#include "x"` line, spaces allowed around the `#`.
std::optional<std::string> IncludeTarget(const std::string& line) {
  std::size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || line[at] != '#') return std::nullopt;
  at = line.find_first_not_of(" \t", at + 1);
  if (at == std::string::npos || line.compare(at, 7, "include") != 0) return std::nullopt;
  at = line.find_first_not_of(" \t", at + 7);
  if (at == std::string::npos || (line[at] != '<' && line[at] != '"')) return std::nullopt;
  const std::size_t end = line.find(line[at] == '<' ? '>' : '"', at + 1);
  if (end == std::string::npos) return std::nullopt;
  return line.substr(at + 1, end - at - 1);
}

bool Forbidden(const LayerRule& rule, const std::string& target) {
  return std::any_of(rule.forbidden.begin(), rule.forbidden.end(),
                     [&](const char* prefix) { return target.rfind(prefix, 0) == 0; });
}

/// "file:line: includes target" for every include below the rule's folder that it forbids.
std::vector<std::string> Breaches(const fs::path& root, const LayerRule& rule) {
  std::vector<std::string> found;
  if (!fs::is_directory(root / rule.folder)) return found;
  for (auto& entry : fs::recursive_directory_iterator(root / rule.folder)) {
    auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      if (auto target = IncludeTarget(line); target && Forbidden(rule, *target))
        found.push_back(fs::relative(entry.path(), root).generic_string() + ":" + std::to_string(number) +
                        ": includes " + *target);
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

TEST(Layers, TheSourcesKeepEveryRule) {
  for (const auto& rule : kRules)
    EXPECT_THAT(Breaches(LASTLINE_SOURCE, rule), testing::IsEmpty()) << rule.folder;
}

// Each rule finds the include it forbids, in headers and sources at any depth, and lets the
// allowed ones through.
TEST(Layers, EachRuleFindsTheIncludeItForbids) {
  test::TempDir dir;
  dir.Write("platform/core/World.h", "#include <vector>\n#include \"platform/services/Log.h\"\n#include \"platform/ui/Rect.h\"\n");
  dir.Write("platform/sprite/Sprite.h", "#include \"platform/content/Codec.h\"\n  #  include \"platform/render/Painter.h\"\n");
  dir.Write("platform/ui/deep/Image.cpp", "#include \"platform/sprite/Sprite.h\"\n#include \"platform/render/Sprite.h\"\n");
  dir.Write("platform/render/Painter.cpp", "#include <SDL.h>\n#include \"platform/ui/Image.h\"\n#include \"Scripts/Tower.h\"\n");
  dir.Write("Scripts/Tower.cpp", "#include \"Scripts/Tower.h\"\n#include <SDL_image.h>\n#include \"app/Session.h\"\n");
  dir.Write("Scripts/Notes.txt", "#include <SDL.h>\n");

  const std::vector<std::vector<std::string>> expected = {
      {"platform/render/Painter.cpp:3: includes Scripts/Tower.h"},
      {"Scripts/Tower.cpp:2: includes SDL_image.h", "Scripts/Tower.cpp:3: includes app/Session.h"},
      {"platform/core/World.h:3: includes platform/ui/Rect.h"},
      {"platform/sprite/Sprite.h:2: includes platform/render/Painter.h"},
      {"platform/ui/deep/Image.cpp:2: includes platform/render/Sprite.h"},
  };
  ASSERT_EQ(std::size(kRules), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(Breaches(dir.Path(), kRules[i]), expected[i]) << kRules[i].folder;
}

}  // namespace
