// The schemas kept for editors are the ones `lastline schema` writes, every shipped file fits
// them, and a file that breaks a declared rule is refused by the schema and by check alike.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "app/Session.h"
#include "tests/support/RunLastline.h"
#include "tests/support/TempContent.h"

namespace {

// Holds the generated schemas, the copies in the source tree and the loader against one another.
// Small helpers read files, list folders and run the Python validator on the kept schemas, and the
// tests work from its exit code and its "ok" and "refused" lines. For broken input, sound base
// records are patched one fault at a time and written to disk, then the loader and the validator
// both read those same files.
const std::filesystem::path kSource = LASTLINE_SOURCE;
// Debian's python3-jsonschema lives with the system's Python.
const std::string kValidate = "/usr/bin/python3 " + (kSource / "tests/schema/validate.py").string();

// Binary mode keeps line endings as they are, so the comparison is byte for byte. A file that
// can't be opened reads as empty text.
std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Directory order is unspecified; a sorted set of bare file names lets two folders be compared
// directly.
std::set<std::string> NamesIn(const std::filesystem::path& dir) {
  std::set<std::string> names;
  for (auto& entry : std::filesystem::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

// The schema folder is the first argument and the files follow. Error output is folded into the
// returned text, so a failing script explains itself in the test's message.
std::string Validate(const std::vector<std::filesystem::path>& files, int& exitCode) {
  std::string command = fmt::format("{} {}", kValidate, (kSource / "schemas").string());
  for (auto& f : files) command += fmt::format(" {}", f.string());
  auto run = test::RunCommand(command + " 2>&1");
  exitCode = run.exitCode;
  return run.output;
}

TEST(Schemas, KeptCopiesAreWhatLastlineSchemaWrites) {
  test::TempDir out;
  auto run = test::Lastline("schema --out " + out.Path().string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto kept = kSource / "schemas";
  // Comparing the names first catches a missing file as well as an extra one, so the loop below
  // need only walk the kept copies.
  ASSERT_EQ(NamesIn(out.Path()), NamesIn(kept)) << "run `build/release/lastline schema` and commit schemas/";
  for (auto& name : NamesIn(kept))
    EXPECT_EQ(Read(out.Path() / name), Read(kept / name)) << name << " differs: run `build/release/lastline schema`";
}

TEST(Schemas, EveryShippedFileFitsTheSchemaOfItsKind) {
  std::vector<std::filesystem::path> files;
  for (auto& entry : std::filesystem::recursive_directory_iterator(LASTLINE_SHIPPED_CONTENT))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  int exitCode = -1;
  std::string report = Validate(files, exitCode);
  EXPECT_EQ(exitCode, 0) << report;
  std::size_t ok = 0;
  // After the first hit a match must follow a line break, so an "ok " inside a later line isn't
  // counted. In "ok a\nok b\n" the hits are at 0 and 4, which makes 2.
  for (std::size_t at = report.find("ok "); at != std::string::npos; at = report.find("\nok ", at + 1)) ++ok;
  EXPECT_EQ(ok, files.size()) << report;  // each file validated, none skipped
}

// One fault each, on records that load cleanly on their own; check's error and the schema's
// refusal must both come from it.
TEST(Schemas, BrokenFilesAreRefusedByTheSchemaAndByCheck) {
  const nlohmann::json grid = {{"kind", "MergeGridData"}, {"Colume", 3}, {"CellCount", 9}, {"CellSize", 150}};
  const nlohmann::json field = {{"kind", "PlayerFieldData"},
                                {"hpData", {{"MaxHp", 500}, {"HurtEffectType", "DamagedP"}}},
                                {"collapseLine", {0.5, 0}}};
  const nlohmann::json label = {{"kind", "Template"},
                                {"name", "Label"},
                                {"components", {{{"type", "Text"}, {"text", "hi"}, {"fontSize", 40}}}}};
  struct Case {
    const char* what;
    nlohmann::json file;
    const char* pointer;
    const char* message;
  };
  // The base comes in by value, so the shared record stays as it was. A merge patch joins nested
  // objects, removes a member given as null and replaces arrays whole: patching MaxHp keeps
  // HurtEffectType, a null hpData makes the missing field, and collapseLine has to be given in
  // full.
  auto with = [](nlohmann::json base, const nlohmann::json& patch) {
    base.merge_patch(patch);
    return base;
  };
  const std::vector<Case> cases = {
      {"a wrong type", with(grid, {{"Colume", "three"}}), "/Colume", "expected an integer"},
      {"a string among numbers", with(field, {{"collapseLine", {0.5, "half"}}}), "/collapseLine/1", "expected a number"},
      {"an unknown enumerator", with(field, {{"hpData", {{"HurtEffectType", "Sparkle"}}}}), "/hpData/HurtEffectType",
       "unknown EffectType \"Sparkle\""},
      {"a number below its rule", with(grid, {{"Colume", 0}}), "/Colume", "must be at least 1, got 0"},
      {"a number below its rule, nested", with(field, {{"hpData", {{"MaxHp", -5}}}}), "/hpData/MaxHp", "must be"},
      {"an integer beyond 32 bits", with(grid, {{"CellCount", 3000000000LL}}), "/CellCount", "out of range"},
      {"a missing required field", with(field, {{"hpData", nullptr}}), "", "the required field \"hpData\""},
      {"an unknown key", with(grid, {{"Columns", 3}}), "/Columns", "unknown field \"Columns\""},
      {"a component's field of a wrong type", with(label, {{"components", {{{"type", "Text"}, {"fontSize", "big"}}}}}),
       "/components/0/fontSize", "expected an integer"},
      {"an unknown component type", with(label, {{"components", {{{"type", "Txt"}}}}}), "/components/0",
       "unknown component type \"Txt\""},
  };

  test::TempDir dir;
  std::vector<std::filesystem::path> files;
  // The bases share one folder and are loaded together, while each broken file gets its own, so
  // its errors can't mix with another's.
  for (auto& [name, base] : {std::pair{"grid", grid}, {"field", field}, {"label", label}}) {
    files.push_back(dir.Path() / "base" / (std::string(name) + ".json"));
    dir.Write("base/" + std::string(name) + ".json", base.dump());
  }
  // Marks where the broken files start in the list: with three bases, case 0 is files[3].
  const std::size_t bases = files.size();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    std::string name = "case" + std::to_string(i) + "/broken.json";
    dir.Write(name, cases[i].file.dump());
    files.push_back(dir.Path() / name);
  }

  auto& registry = lastline::RegisterAllTypes();
  ll::ContentErrors baseErrors;
  // If a base had a fault of its own, a patched copy could be refused for the wrong reason.
  ll::ContentDb::Load(dir.Path() / "base", baseErrors, registry);
  EXPECT_TRUE(baseErrors.All().empty()) << test::Listed(baseErrors);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    ll::ContentErrors errors;
    ll::ContentDb::Load(dir.Path() / ("case" + std::to_string(i)), errors, registry);
    EXPECT_TRUE(test::HasError(errors, "broken.json", cases[i].pointer, cases[i].message))
        << cases[i].what << ":" << test::Listed(errors);
  }

  int exitCode = -1;
  std::string report = Validate(files, exitCode);
  // A Python script that dies of an uncaught exception also exits with 1, so the code alone proves
  // little; the lines looked for below show that each file was judged.
  EXPECT_EQ(exitCode, 1) << report;
  // The bases must pass in the same run, which shows that the validator doesn't simply refuse
  // everything.
  for (std::size_t base = 0; base < bases; ++base)
    EXPECT_NE(report.find("ok " + files[base].string() + "\n"), std::string::npos) << report;
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_NE(report.find("refused " + files[bases + i].string() + ":"), std::string::npos)
        << cases[i].what << "\n" << report;
}

}  // namespace
