// Rules declared with a field are checked where the value stands, and enumeration tables stay
// one name per value.
#include <gtest/gtest.h>

#include "platform/content/EnumTable.h"
#include "platform/content/ObjectTree.h"
#include "platform/content/TypeRegistry.h"
#include "tests/support/Probe.h"
#include "tests/support/TempContent.h"

namespace {

/// A record with one field per kind of rule.
struct Gauge {
  // The defaults of count, level, share and marks satisfy their rules, so a file that leaves them
  // out raises no error. Only twin starts out breaking its rule, which is why Load writes a twin
  // into each g.json.
  int count = 1;
  float level = 1;
  float share = 0;
  std::vector<int> marks{1};
  std::vector<const Gauge*> links;
  const ll::ObjectTree* body = nullptr;
  std::vector<const ll::ObjectTree*> spares;
  const Gauge* twin = nullptr;

  static void Describe(ll::Fields<Gauge>& f) {
    // The bounds of AtLeast and AtMost are allowed values, that of Above is not: count 1 and share
    // 1 pass, level 0 fails.
    LL_FIELD(f, count).AtLeast(1);
    LL_FIELD(f, level).Above(0);
    LL_FIELD(f, share).AtMost(1);
    LL_FIELD(f, marks).NotEmpty();
    LL_FIELD(f, links).EachSet();
    // A body left null is accepted; the rule looks at a template only where one is named. On a
    // list it looks at the elements, so a bad second spare is reported at /spares/1.
    LL_FIELD(f, body).Carrying<test::Probe>();
    LL_FIELD(f, spares).Carrying<test::Probe>();
    // The error for a missing value stands at the record and not at the field: for g.json the
    // pointer is empty, even when the file writes "twin": null.
    LL_FIELD(f, twin).Required();
  }
};

/// A record that holds a Gauge by value, and one more that nothing reads.
struct Panel {
  Gauge gauge;
  std::vector<Gauge> more;
  Gauge unused;
  static void Describe(ll::Fields<Panel>& f) {
    LL_FIELD(f, gauge);
    LL_FIELD(f, more);
    // Turns off the rules inside the record, but its JSON is still read: an unknown key, a null
    // twin or a fraction for count remains an error.
    LL_FIELD(f, unused).Unchecked();
  }
};

const std::string kProbeBody = R"({"kind": "Template", "name": "P", "components": [{"type": "Probe"}]})";
const std::string kPlainBody = R"({"kind": "Template", "name": "Q", "components": [{"type": "Other"}]})";

// Writes the three files below and those in more, then loads them, leaving the problems in errors.
// gaugeFields is pasted in behind the twin key, so it must be empty or begin with a comma.
std::unique_ptr<ll::ContentDb> Load(test::TempDir& dir, const std::string& gaugeFields, ll::ContentErrors& errors,
                                    std::map<std::string, std::string> more = {}) {
  auto& registry = ll::TypeRegistry::Global();
  // The registry is global and outlives a single test, so the records are added only once. Gauge
  // stands for both here, since they are added together.
  if (!registry.FindKind("Gauge")) {
    registry.AddRecord<Gauge>();
    registry.AddRecord<Panel>();
  }
  // The id g is this file itself, so the twin needs no further file. A case that passes its own
  // twin makes the key appear twice, and the later one has to count for the null to be seen.
  more["g.json"] = test::LastKeyWins(R"({"kind": "Gauge", "twin": "g")" + gaugeFields + "}");
  more["probe.json"] = kProbeBody;
  more["plain.json"] = kPlainBody;
  return test::LoadFiles(dir, more, errors);
}

TEST(FieldRules, EachRuleReportsAtTheFieldItGuards) {
  struct Case {
    const char* fields;
    const char* pointer;
    const char* message;
  };
  for (auto& c : std::vector<Case>{
           {R"(, "count": 0)", "/count", "must be at least 1, got 0"},
           {R"(, "level": 0)", "/level", "must be above 0, got 0"},
           {R"(, "level": -0.5)", "/level", "must be above 0, got -0.5"},
           {R"(, "share": 1.5)", "/share", "must be at most 1, got 1.5"},
           {R"(, "marks": [])", "/marks", "must not be empty"},
           {R"(, "links": ["g", null])", "/links/1", "must be set"},
           {R"(, "body": "plain")", "/body", R"(the template "plain" has no Probe on its root)"},
           {R"(, "spares": ["probe", "plain"])", "/spares/1", R"(the template "plain" has no Probe)"},
           {R"(, "twin": null)", "", R"(the required field "twin" of Gauge is not set)"},
       }) {
    test::TempDir dir;
    ll::ContentErrors errors;
    Load(dir, c.fields, errors);
    EXPECT_TRUE(test::HasError(errors, "g.json", c.pointer, c.message)) << c.fields << "\n" << test::Listed(errors);
    EXPECT_EQ(errors.All().size(), 1u) << c.fields << "\n" << test::Listed(errors);
  }
}

TEST(FieldRules, ValuesWithinTheirRulesPass) {
  test::TempDir dir;
  ll::ContentErrors errors;
  Load(dir, R"(, "count": 1, "level": 0.1, "share": 1, "links": ["g"], "body": "probe", "spares": ["probe"])", errors);
  EXPECT_TRUE(errors.All().empty()) << test::Listed(errors);
}

TEST(FieldRules, NestedRecordsKeepTheirRulesAtTheirOwnPointer) {
  test::TempDir dir;
  ll::ContentErrors errors;
  Load(dir, "", errors,
       {{"p.json", R"({"kind": "Panel", "gauge": {"twin": "g", "count": 0},
                       "more": [{"twin": "g"}, {"twin": "g", "marks": []}]})"}});
  EXPECT_TRUE(test::HasError(errors, "p.json", "/gauge/count", "at least 1")) << test::Listed(errors);
  EXPECT_TRUE(test::HasError(errors, "p.json", "/more/1/marks", "must not be empty")) << test::Listed(errors);
  EXPECT_EQ(errors.All().size(), 2u) << test::Listed(errors);
}

TEST(FieldRules, ANestedRecordNothingReadsIsReadWholeButWithoutItsRules) {
  test::TempDir dir;
  ll::ContentErrors errors;
  // The unused record breaks four rules at once, on count, level, marks and body, yet only the
  // error of gauge may appear.
  Load(dir, "", errors,
       {{"p.json", R"({"kind": "Panel", "gauge": {"twin": "g", "level": 0},
                       "unused": {"twin": "g", "count": 0, "level": 0, "marks": [], "body": "plain"}})"}});
  EXPECT_TRUE(test::HasError(errors, "p.json", "/gauge/level", "above 0")) << test::Listed(errors);
  EXPECT_EQ(errors.All().size(), 1u) << test::Listed(errors);
  for (const char* unused : {R"({"twin": "g", "dial": 1})", R"({"twin": null})", R"({"twin": "g", "count": 1.5})"}) {
    ll::ContentErrors more;
    // The Panel gives no gauge here, and that is no error: Required is checked in a record that
    // the file writes out, not in one left at its defaults.
    Load(dir, "", more, {{"p.json", std::string(R"({"kind": "Panel", "unused": )") + unused + "}"}});
    EXPECT_EQ(more.All().size(), 1u) << unused << "\n" << test::Listed(more);
  }
}

TEST(FieldRules, RegisteredNamesComeFromTheTypes) {
  auto& registry = ll::TypeRegistry::Global();
  test::RegisterTestTypes();
  EXPECT_NE(registry.FindComponent("Probe"), nullptr);  // test::Probe, known by its plain name
  EXPECT_NE(registry.FindComponent("Image"), nullptr);  // ll::Image
  EXPECT_NE(registry.FindKind("EntityData"), nullptr);
}

TEST(EnumTables, EveryValueHasExactlyOneName) {
  using E = ll::EnumEntry;
  struct Case {
    std::vector<E> entries;
    bool unique;
  };
  for (auto& c : std::vector<Case>{{{{"A", 0}, {"B", 1}}, true},
                                   {{}, true},
                                   {{{"A", 0}, {"A", 1}}, false},
                                   {{{"A", 0}, {"B", 0}}, false},
                                   {{{"A", 0}, {"B", 10}, {"C", 10}}, false}})
    EXPECT_EQ(ll::detail::EntriesAreUnique(c.entries), c.unique) << testing::PrintToString(c.entries);
}

// Eleventh has no number and follows Tenth as 11, so the values are 0, 10, 11 and cannot serve as
// positions in the list.
LL_ENUM(Sample, First, Tenth = 10, Eleventh);

struct Tagged {
  Sample sample = Sample::First;
  static void Describe(ll::Fields<Tagged>& f) { LL_FIELD(f, sample); }
};

TEST(EnumTables, NamesAndValuesComeFromTheOneList) {
  std::vector<ll::EnumEntry> listed(EnumEntries(Sample{}).begin(), EnumEntries(Sample{}).end());
  EXPECT_EQ(listed, (std::vector<ll::EnumEntry>{{"First", 0}, {"Tenth", 10}, {"Eleventh", 11}}));
  ll::ContentErrors errors;
  ll::LoadContext ctx(errors, nullptr, "t.json");
  // A number is taken as the value and not as a position: 10 gives Tenth, the second name in the
  // list.
  for (auto& [text, value] : std::vector<std::pair<const char*, Sample>>{
           {R"({"sample": "Eleventh"})", Sample::Eleventh}, {R"({"sample": 10})", Sample::Tenth}}) {
    Tagged tagged;
    ll::ReadFields(ll::TypeOf<Tagged>(), &tagged, nlohmann::json::parse(text), ctx);
    EXPECT_EQ(tagged.sample, value) << text;
  }
  Tagged tagged;
  ll::ReadFields(ll::TypeOf<Tagged>(), &tagged, nlohmann::json::parse(R"({"sample": "Twelfth"})"), ctx);
  // The context is shared with the reads above, so a single error also shows that those two
  // reported nothing.
  ASSERT_EQ(errors.All().size(), 1u);
  EXPECT_EQ(errors.All()[0].ToString(), R"(t.json:/sample: unknown Sample "Twelfth" (expected one of First, Tenth, Eleventh))");
}

}  // namespace
