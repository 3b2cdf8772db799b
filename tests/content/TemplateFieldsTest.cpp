// A field that names a template says what the template must carry; content that names one
// without it, or one that would bring a combatant where the code shows a picture, is refused.
#include <gtest/gtest.h>

#include "tests/support/TempContent.h"

namespace {

// Has the Image a face needs, so as a face it is refused only for its Unit, which counts as a
// Hurtable.
const std::string kBody = R"({"kind": "Template", "name": "Body", "components": [{"type": "Image"}, {"type": "Unit"}]})";
const std::string kPicture = R"({"kind": "Template", "name": "Picture", "components": [{"type": "Image"}]})";
// The label is in order here; what the template lacks is an Animator and, as a face, an Image.
const std::string kBareText =
    R"({"kind": "Template", "name": "Text", "id": "t", "components": [{"type": "Text"}, {"type": "SpawnTextElement", "text": "#t"}]})";

// Builds the file around a template id, which is the file name without .json. The id is pasted in
// as it is, so it must need no escaping in JSON.
std::string Unit(const std::string& face) {
  return R"({"kind": "EntityData", "visualData": {"faceImageFab": ")" + face + R"("}})";
}
std::string Effects(const std::string& prefab) {
  return R"({"kind": "EffectData", "Effects": [{"Type": 1, "Prefab": ")" + prefab + R"("}]})";
}
std::string Texts(const std::string& prefab) {
  return R"({"kind": "Template", "name": "S", "components": [{"type": "TextSpawner", "spawnTextInfos": [{"textPrefab": ")" +
         prefab + R"("}]}]})";
}

// The named template exists in each case, so what is refused is its content and not a missing
// file. In the last case it has both components its field needs; the fault lies inside it, so the
// error stands in t2.json and not in s.json.
TEST(TemplateFields, ATemplateWithoutWhatItsFieldNeedsIsRefused) {
  const std::vector<test::BadContentCase> cases = {
      {"a unit's body as its face", {{"u.json", Unit("body")}, {"body.json", kBody}}, "u.json", "/visualData/faceImageFab",
       R"(the template "body" carries a Hurtable)"},
      {"a face with no picture", {{"u.json", Unit("text")}, {"text.json", kBareText}}, "u.json", "/visualData/faceImageFab",
       R"(the template "text" has no Image on its root)"},
      {"an effect with no Effect", {{"e.json", Effects("picture")}, {"picture.json", kPicture}}, "e.json",
       "/Effects/0/Prefab", R"(the template "picture" has no Effect on its root)"},
      {"a body as an effect", {{"e.json", Effects("body")}, {"body.json", kBody}}, "e.json", "/Effects/0/Prefab",
       R"(the template "body" carries a Hurtable)"},
      {"a floating text with no animation to end it", {{"s.json", Texts("text")}, {"text.json", kBareText}}, "s.json",
       "/components/0/spawnTextInfos/0/textPrefab", R"(the template "text" has no Animator on its root)"},
      {"a body as a floating text", {{"s.json", Texts("body")}, {"body.json", kBody}}, "s.json",
       "/components/0/spawnTextInfos/0/textPrefab", R"(the template "body" has no SpawnTextElement on its root)"},
      {"a floating text with no label",
       {{"s.json", Texts("t2")},
        {"t2.json", R"({"kind": "Template", "name": "T", "components": [{"type": "SpawnTextElement"}, {"type": "Animator"}]})"}},
       "t2.json", "/components/0", R"(the required field "text" of SpawnTextElement is not set)"},
  };
  // Comparing with an empty string lets a failure print what was missed.
  EXPECT_EQ(test::MissedErrors(cases), "");
}

}  // namespace
