// Each rule a declaration can give says the same in the schema as in check: a value either both
// refuse or both take. Test records on a registry of their own, validated with Debian's jsonschema.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/content/ObjectTree.h"
#include "platform/content/SchemaWriter.h"
#include "platform/content/TypeRegistry.h"
#include "tests/support/RunCommand.h"
#include "tests/support/TempContent.h"

namespace {

// Runs a table of JSON fragments past two judges: a Python script reading the schemas generated
// from a registry, and ContentDb::Load with that same registry. Each fragment gets a folder of its
// own, so an error can be laid to one case. The script runs once for the whole batch; its report
// is then searched file by file, and both verdicts are held against the expected one.
struct Dial {
  int turns = 1;
  static void Describe(ll::Fields<Dial>& f) { LL_FIELD(f, turns).AtLeast(1); }
};

// The number 7 is neither value and is still expected to pass, while the unknown name "Satin" is
// refused.
LL_ENUM(Finish, Matte = 0, Gloss = 3);

// The defaults keep every rule except the one on twin, which starts null, so a file that sets only
// twin is accepted.
struct Console {
  float level = 1;
  float share = 0;
  double gain = 1;
  std::vector<int> marks{1};
  std::vector<const Console*> links;
  const Console* twin = nullptr;
  std::string label = "x";
  Finish finish = Finish::Matte;
  Dial dial;
  Dial spare;  // nothing reads it
  std::optional<Dial> extra;

  static void Describe(ll::Fields<Console>& f) {
    // Above leaves out its bound and AtMost includes it: level 0 is refused, share 1 is taken.
    LL_FIELD(f, level).Above(0);
    LL_FIELD(f, share).AtMost(1);
    LL_FIELD(f, gain).AtLeast(-2).AtMost(2);
    LL_FIELD(f, marks).NotEmpty();
    // The rule is on the entries: an empty list passes, a null among them does not.
    LL_FIELD(f, links).EachSet();
    LL_FIELD(f, twin).Required();
    LL_FIELD(f, label).NotEmpty();
    LL_FIELD(f, finish);
    LL_FIELD(f, dial);
    // Unchecked lifts Dial's rules but not its types: turns of 0 pass, "many" does not.
    LL_FIELD(f, spare).Unchecked();
    LL_FIELD(f, extra);
  }
};

TEST(SchemaRules, TheSchemaAndCheckTakeAndRefuseTheSameValues) {
  ll::TypeRegistry registry;
  registry.AddRecord<Console>();
  struct Case {
    const char* fields;
    bool refused;
  };
  // Each fragment begins with a comma because it is spliced in after the twin field.
  const std::vector<Case> cases = {
      {"", false},
      {R"(, "level": 0)", true},
      {R"(, "level": 0.001)", false},
      {R"(, "share": 1)", false},
      {R"(, "share": 1.5)", true},
      {R"(, "gain": -2)", false},
      {R"(, "gain": -2.5)", true},
      {R"(, "gain": 2.5)", true},
      {R"(, "marks": [])", true},
      {R"(, "marks": [1.5])", true},
      {R"(, "links": ["c0"])", false},
      {R"(, "links": ["c0", null])", true},
      {R"(, "links": ["c0.json"])", true},
      {R"(, "twin": null)", true},
      {R"(, "label": "")", true},
      {R"(, "finish": "Gloss")", false},
      {R"(, "finish": 7)", false},
      {R"(, "finish": "Satin")", true},
      {R"(, "dial": {"turns": 0})", true},
      {R"(, "dial": {"knob": 1})", true},
      {R"(, "spare": {"turns": 0})", false},
      {R"(, "spare": {"turns": "many"})", true},
      {R"(, "extra": null)", false},
      {R"(, "extra": {"turns": 0})", true},
      {R"(, "volume": 11)", true},
  };

  test::TempDir schemas, files;
  // The temporary stream closes at the end of each statement, so the schemas are complete before
  // the script starts.
  for (auto& [name, schema] : ll::ContentSchemas(registry))
    std::ofstream(schemas.Path() / name) << schema.dump(1);
  std::string command = "/usr/bin/python3 " + std::string(LASTLINE_SOURCE) + "/tests/schema/validate.py " +
                        schemas.Path().string();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const std::string name = fmt::format("case{}", i);
    // Each file is its own twin, so that every case but the one about it sets the required field.
    files.Write(fmt::format("{}/c{}.json", name, i),
                fmt::format(R"({{"kind": "Console", "twin": "c{}"{}}})", i, cases[i].fields));
    // This is the target of "c0" links. In case 0 it overwrites the case's own file with the same
    // text, which holds only while the first case has no extra fields.
    files.Write(name + "/c0.json", R"({"kind": "Console", "twin": "c0"})");
    command += fmt::format(" {}", (files.Path() / name / fmt::format("c{}.json", i)).string());
  }
  const std::string report = test::RunCommand(command + " 2>&1").output;

  for (std::size_t i = 0; i < cases.size(); ++i) {
    ll::ContentErrors errors;
    ll::ContentDb::Load(files.Path() / fmt::format("case{}", i), errors, registry);
    const std::string file = (files.Path() / fmt::format("case{}", i) / fmt::format("c{}.json", i)).string();
    const bool schemaRefused = report.find(fmt::format("refused {}:", file)) != std::string::npos;
    // A file the report never mentions must not pass for an accepted one.
    ASSERT_TRUE(schemaRefused || report.find("ok " + file + "\n") != std::string::npos) << report;
    EXPECT_EQ(errors.HasErrors(), cases[i].refused) << cases[i].fields << test::Listed(errors);
    EXPECT_EQ(schemaRefused, cases[i].refused) << cases[i].fields << "\n" << report;
  }
}

}  // namespace
