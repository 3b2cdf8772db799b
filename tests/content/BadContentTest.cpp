// Every kind of authoring mistake is listed with its file and JSON pointer; nothing crashes.
#include <gtest/gtest.h>

#include "platform/content/TypeRegistry.h"
#include "tests/support/Probe.h"
#include "tests/support/TempContent.h"

namespace {

// Splices the given text, unparsed, behind the type key of a Template's single component, so a
// repeated key or a wrongly typed value reaches the loader exactly as written, and a field's JSON
// pointer starts with /components/0/. The text must hold at least one key-value pair: an empty one
// would leave a trailing comma, and the case would then test malformed JSON instead.
std::string Probe(const std::string& fields) {
  return R"({"kind": "Template", "name": "T", "components": [{"type": "Probe", )" + fields + "}]}";
}

// Each row gives a label, the files to write, then the file, JSON pointer and message text
// expected of the error. Pointer indices count from 0, so the bad "x" in [1, "x"] is at
// /components/0/list/1. An error in the text as a whole, such as malformed JSON, has the empty
// pointer.
const std::vector<test::BadContentCase>& Cases() {
  static const std::vector<test::BadContentCase> cases = {
      {"malformed json", {{"a.json", R"({"kind": "Template", )"}}, "a.json", "", "malformed JSON"},
      {"no kind", {{"a.json", R"({"name": "x"})"}}, "a.json", "/kind", "\"kind\""},
      {"a key twice", {{"t.json", Probe(R"("number": 1, "number": 2)")}}, "t.json", "/components/0/number",
       "the key \"number\" appears twice in its object"},
      {"unknown kind", {{"a.json", R"({"kind": "Nope"})"}}, "a.json", "/kind", "unknown kind \"Nope\""},
      {"unknown object key", {{"t.json", R"({"kind": "Template", "nmae": "x"})"}}, "t.json", "/nmae", "unknown key"},
      {"unknown component", {{"t.json", R"({"kind": "Template", "components": [{"type": "Nope"}]})"}}, "t.json",
       "/components/0", "unknown component type \"Nope\""},
      {"unknown field", {{"t.json", Probe(R"("lable": "x")")}}, "t.json", "/components/0/lable", "unknown field"},
      {"string for int", {{"t.json", Probe(R"("number": "two")")}}, "t.json", "/components/0/number", "expected an integer"},
      {"float for int", {{"t.json", Probe(R"("number": 1.5)")}}, "t.json", "/components/0/number", "expected an integer"},
      {"int out of range", {{"t.json", Probe(R"("number": 9999999999)")}}, "t.json", "/components/0/number", "out of range"},
      {"bad list item", {{"t.json", Probe(R"("list": [1, "x"])")}}, "t.json", "/components/0/list/1", "expected an integer"},
      {"bad position", {{"t.json", R"({"kind": "Template", "position": [1]})"}}, "t.json", "/position", "list of 2 to 3"},
      {"dangling object ref", {{"t.json", Probe(R"("other": "#ghost")")}}, "t.json", "/components/0/other", "not in this file"},
      {"ref without hash", {{"t.json", Probe(R"("other": "ghost")")}}, "t.json", "/components/0/other", "\"#id\""},
      {"ref to wrong type",
       {{"t.json", R"({"kind": "Template", "components": [{"type": "Probe", "partner": "#o"}],
                      "children": [{"id": "o", "components": [{"type": "Other"}]}]})"}},
       "t.json", "/components/0/partner", "has no Probe"},
      {"duplicate id", {{"t.json", R"({"kind": "Template", "id": "a", "children": [{"id": "a"}]})"}}, "t.json",
       "/children/0/id", "duplicate id \"a\""},
      {"dangling asset ref", {{"manifest.json", R"({"kind": "Manifest", "firstScene": "scenes/None"})"}}, "manifest.json",
       "/firstScene", "does not exist"},
      {"asset of wrong kind",
       {{"manifest.json", R"({"kind": "Manifest", "firstScene": "other"})"}, {"other.json", R"({"kind": "Manifest"})"}},
       "manifest.json", "/firstScene", "which is a Manifest"},
      {"scene without objects", {{"s.json", R"({"kind": "Scene"})"}}, "s.json", "/objects", "\"objects\""},
  };
  return cases;
}

TEST(BadContent, EachMistakeIsReportedWhereItIs) { EXPECT_EQ(test::MissedErrors(Cases()), ""); }

// Loading has to go on both past a file that does not parse and past a bad field to its neighbours
// in the same component.
TEST(BadContent, EveryErrorIsCollectedNotJustTheFirst) {
  test::TempDir dir;
  ll::ContentErrors errors;
  test::LoadFiles(dir, {{"a.json", "{"}, {"b.json", Probe(R"("number": "x", "amount": true, "nope": 1)")}}, errors);
  // One for the unclosed brace in a.json, and three from b.json: a string for number, a boolean
  // for amount and the unknown field nope.
  EXPECT_EQ(errors.All().size(), 4u);
  EXPECT_TRUE(errors.HasErrors());
}

TEST(BadContent, MissingContentFolder) {
  ll::ContentErrors errors;
  test::RegisterTestTypes();
  ll::ContentDb::Load("/nonexistent/lastline", errors, ll::TypeRegistry::Global());
  // Asserted rather than expected, because the next line indexes the first error and must not run
  // on an empty list.
  ASSERT_EQ(errors.All().size(), 1u);
  EXPECT_NE(errors.All()[0].message.find("does not exist"), std::string::npos);
}

}  // namespace
