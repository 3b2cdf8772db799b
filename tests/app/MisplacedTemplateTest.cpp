// Content that `check` refuses because a template lacks what its field needs still plays: where the
// game meets the missing piece it logs an error and goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/Session.h"
#include "tests/support/TempContent.h"

namespace {

namespace fs = std::filesystem;

struct Swap {
  const char* what;
  const char* file;
  const char* from;
  const char* to;
};

void Replace(const fs::path& file, const std::string& from, const std::string& to) {
  std::string text;
  {
    std::ifstream in(file, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  std::ofstream(file, std::ios::binary) << std::regex_replace(text, std::regex(from), to);
}

// Plays the stage long enough for swordsmen and spearmen (who strike an area) to fight its boss,
// damage numbers floating up and the boss's strikes landing, and returns the error lines; aborts
// the process if the game does.
std::vector<std::string> PlayAndCollectErrors(const Swap& swap, int stage) {
  test::TempDir content, data;
  const fs::path script = data.Path() / "buys.script";
  std::ofstream(script) << "1 select-pad 0\n1.5 buy 2\n3 buy 0\n5 buy 2\n8 buy 0\n12 buy 2\n";
  fs::copy(LASTLINE_SHIPPED_CONTENT, content.Path(), fs::copy_options::recursive);
  Replace(content.Path() / swap.file, swap.from, swap.to);
  ll::ContentErrors refused;
  std::shared_ptr<const ll::ContentDb> loaded = lastline::LoadContent(content.Path(), refused);
  EXPECT_TRUE(refused.HasErrors()) << swap.what << ": check should refuse it";
  lastline::Options options;
  options.dataDir = data.Path();
  options.skipTutorial = true;
  options.script = script;
  options.stage = stage;
  std::vector<std::string> errors;
  std::ostringstream err, trace;
  auto session = lastline::Session::Open(loaded, options, err, trace, [&](ll::LogLevel level, std::string_view line) {
    if (level == ll::LogLevel::Error) errors.emplace_back(line);
  });
  if (!session) return {"no session: " + err.str()};
  session->RunFor(40, 1.0 / 30);
  return errors;
}

TEST(MisplacedTemplateDeath, ABodyWhereAFaceAnEffectOrAFloatingTextBelongsIsAnErrorLineNotAnAbort) {
  const Swap swaps[] = {
      {"a unit's body as its face", "units/Sword1.json", "\"templates/units/SwordFace1\"", "\"templates/units/Sword1\""},
      {"a boss's body as a face", "units/Sword1.json", "\"templates/units/SwordFace1\"", "\"templates/bosses/Golem\""},
      {"a unit's body as the effects", "data/effects/BossEffects.json", "\"fx/[A-Za-z]+\"", "\"templates/units/Sword1\""},
      {"a boss's body as the effects", "data/effects/BossEffects.json", "\"fx/[A-Za-z]+\"", "\"templates/bosses/Golem\""},
      {"a unit's body as the damage number", "scenes/Game.json", "\"ui/Damage\"", "\"templates/units/Sword1\""},
      {"a unit's body as the toast", "scenes/Game.json", "\"ui/Toast\"", "\"templates/units/Sword1\""},
  };
  // Stage 1's boss strikes rows of the field; stage 3's Golem strikes around its target.
  for (const Swap& swap : swaps)
    for (int stage : {1, 3}) {
      SCOPED_TRACE(std::string(swap.what) + " on stage " + std::to_string(stage));
      EXPECT_EXIT(
          {
            std::vector<std::string> errors = PlayAndCollectErrors(swap, stage);
            for (const auto& line : errors) std::fprintf(stderr, "%s\n", line.c_str());
            std::exit(errors.empty() ? 1 : 0);
          },
          testing::ExitedWithCode(0), "")
          << swap.what << " on stage " << stage;
    }
}

}  // namespace
