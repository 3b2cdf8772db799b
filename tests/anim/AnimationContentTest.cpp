// Mistakes in animation files, and animators whose events nothing on their object answers.
#include <gtest/gtest.h>

#include "tests/anim/AnimFixtures.h"

namespace {

using animtest::AnimationFile;

// One faulty animation file and the error it must give. `what` only labels a failure; `pointer` is
// the JSON path the error must carry, with list items counted from 0, as in
// /states/0/events/0/time.
struct BadCase {
  const char* what;
  std::string animation;  // anims/A.json
  std::string pointer;
  std::string message;  // a part of the message
};

// Wraps `fields` as the rest of a single state named Run, so a fault in them is found under
// /states/0. `fields` must hold at least one member, because the name before it ends in a comma.
std::string OneState(const std::string& fields) { return AnimationFile(R"([{"name": "Run", )" + fields + "}]"); }

// The table is built on the first call and kept, so the returned reference stays valid. A misspelt
// state key sits beside a valid length, so the unknown field is the only fault in that case.
const std::vector<BadCase>& BadCases() {
  static const std::vector<BadCase> cases = {
      {"unknown next", OneState(R"("length": 1, "next": "Jump")"), "/states/0/next", "no state is named \"Jump\""},
      {"zero length", OneState(R"("length": 0)"), "/states/0/length", "positive"},
      {"negative length", OneState(R"("length": -1)"), "/states/0/length", "positive"},
      {"no length", OneState(R"("loop": true)"), "/states/0/length", "positive"},
      {"event after the end", OneState(R"("length": 1, "events": [{"time": 1.5, "call": "Attack"}])"),
       "/states/0/events/0/time", "between 0 and 1"},
      {"event before the start", OneState(R"("length": 1, "events": [{"time": -0.1, "call": "Attack"}])"),
       "/states/0/events/0/time", "between 0 and 1"},
      {"event calling nothing", OneState(R"("length": 1, "events": [{"time": 0.5}])"), "/states/0/events/0/call",
       "names the operation"},
      {"unknown state key", OneState(R"("lenght": 1, "length": 1)"), "/states/0/lenght", "unknown field"},
      {"unknown event key", OneState(R"("length": 1, "events": [{"time": 0, "call": "Attack", "cal": 1}])"),
       "/states/0/events/0/cal", "unknown field"},
      {"unknown track", OneState(R"("length": 1, "tracks": {"colour": []})"), "/states/0/tracks/colour", "unknown field"},
      {"unknown key key", OneState(R"("length": 1, "tracks": {"alpha": [{"time": 0, "valeu": 1}]})"),
       "/states/0/tracks/alpha/0/valeu", "unknown field"},
      {"unknown top-level key", R"({"kind": "Animation", "loops": 1, "states": [{"name": "Run", "length": 1}]})", "/loops",
       "unknown field"},
      {"key outside 0..1", OneState(R"("length": 1, "tracks": {"alpha": [{"time": 2, "value": 1}]})"),
       "/states/0/tracks/alpha/0/time", "between 0 and 1"},
      {"keys out of order",
       OneState(R"("length": 1, "tracks": {"offset": [{"time": 0.5, "value": [0, 0]}, {"time": 0.2, "value": [1, 1]}]})"),
       "/states/0/tracks/offset/1/time", "time order"},
      {"bad key value", OneState(R"("length": 1, "tracks": {"scale": [{"time": 0, "value": 2}]})"),
       "/states/0/tracks/scale/0/value", "expected"},
      {"missing sprite", OneState(R"("length": 1, "tracks": {"sprites": [{"time": 0, "sprite": "sprites/none"}]})"),
       "/states/0/tracks/sprites/0/sprite", "does not exist"},
      {"sprite that is no sprite", OneState(R"("length": 1, "tracks": {"sprites": [{"time": 0, "sprite": "anims/A"}]})"),
       "/states/0/tracks/sprites/0/sprite", "which is a Animation"},
      {"loop not a flag", OneState(R"("length": 1, "loop": "yes")"), "/states/0/loop", "expected true or false"},
      {"nameless state", AnimationFile(R"([{"length": 1}])"), "/states/0/name", "has a name"},
      {"duplicate state", AnimationFile(R"([{"name": "Run", "length": 1}, {"name": "Run", "length": 2}])"),
       "/states/1/name", "duplicate state name \"Run\""},
      {"unknown initial", AnimationFile(R"([{"name": "Run", "length": 1}])", "Walk"), "/initial",
       "no state is named \"Walk\""},
      {"no states", AnimationFile("[]"), "/states", "at least one state"},
      {"states not a list", R"({"kind": "Animation", "states": {}})", "/states", "expected a list"},
  };
  return cases;
}

TEST(AnimationContent, EachMistakeIsReportedWhereItIs) {
  for (auto& c : BadCases()) {
    // A Stage registers the test types in its constructor; this test loads without one. Repeated
    // calls return early once Striker is known.
    animtest::RegisterTypes();
    test::TempDir dir;
    ll::ContentErrors errors;
    // The database returned is dropped, since the case is judged by `errors` alone.
    test::LoadFiles(dir, {{"anims/A.json", c.animation}}, errors);
    EXPECT_TRUE(test::HasError(errors, "anims/A.json", c.pointer, c.message))
        << c.what << ": expected " << c.pointer << " \"" << c.message << "\", got" << test::Listed(errors);
  }
}

// Values on the limits must load: an event at time 1 is still within 0 to 1, and two alpha keys
// may share time 0, as time order forbids going back but not standing still. The initial state may
// also be one other than the first, here Hit.
TEST(AnimationContent, AWellFormedAnimationLoadsClean) {
  animtest::Stage stage({{"anims/A.json", AnimationFile(R"([
                            {"name": "Idle", "length": 1, "loop": true},
                            {"name": "Hit", "length": 0.5, "next": "Idle", "events": [{"time": 1, "call": "Land"}],
                             "tracks": {"alpha": [{"time": 0, "value": 1}, {"time": 0, "value": 0.5}]}}])",
                                                       "Hit")},
                         {"templates/Unit.json", animtest::UnitTemplate()}});
  EXPECT_EQ(stage.Errors(), "");
}

// The Striker on Lonely's child Helper does not count for its parent's Animator, so both of that
// animator's operations are reported, while Unit gives no error.
TEST(AnimationContent, EventsMustBeAnsweredOnTheAnimatorsOwnObject) {
  // Two states call "Attack": one error for it per animator, plus one for "Land".
  const char* animation = R"([{"name": "Run", "length": 1, "loop": true, "events": [{"time": 0, "call": "Attack"}]},
                              {"name": "Hit", "length": 1, "events": [{"time": 0, "call": "Attack"}, {"time": 1, "call": "Land"}]}])";
  animtest::Stage stage(
      {{"anims/A.json", AnimationFile(animation)},
       {"templates/Unit.json", animtest::UnitTemplate()},  // its Striker answers both
       {"templates/Lonely.json", R"({"kind": "Template", "name": "Lonely",
          "components": [{"type": "Animator", "controller": "anims/A"}, {"type": "Probe"}],
          "children": [{"name": "Helper", "components": [{"type": "Striker"}]}]})"},
       {"scenes/Field.json", R"({"kind": "Scene", "objects": [{"name": "Root", "children": [
          {"name": "Deep", "components": [{"type": "Other"}, {"type": "Animator", "controller": "anims/A"}]}]}]})"}});
  // Each error is cut down to file, JSON path and operation name. The path ends in the animator's
  // controller field, not in the event, since the same animation can be answered on one object and
  // unanswered on another.
  std::vector<std::string> found;
  for (auto& e : stage.errors.All()) {
    auto quoted = e.message.find("calls \"");
    // The text searched for, from the c to the opening quote, is 7 characters long, so quoted + 7
    // is where the operation name starts; the next quote ends it.
    found.push_back(e.file + ":" + e.pointer + " " + e.message.substr(quoted + 7, e.message.find('"', quoted + 7) - quoted - 7));
  }
  // Sorting makes the comparison independent of the order in which errors are reported.
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<std::string>{"scenes/Field.json:/objects/0/children/0/components/1/controller Attack",
                                             "scenes/Field.json:/objects/0/children/0/components/1/controller Land",
                                             "templates/Lonely.json:/components/0/controller Attack",
                                             "templates/Lonely.json:/components/0/controller Land"}))
      << stage.Errors();
}

// The object is made in code, so loading has nothing to complain about and the gap shows only when
// the event fires.
TEST(AnimationContent, AnEventNobodyAnswersAtRunTimeIsLoggedOnce) {
  // A length of 0.125 s is one frame at the stage's step, so the loop passes time 0 in each of the
  // 4 frames; a message per firing would give 4 lines.
  animtest::Stage stage({{"anims/A.json", AnimationFile(R"([{"name": "Run", "length": 0.125, "loop": true,
                            "events": [{"time": 0, "call": "Attack"}]}])")}});
  ASSERT_EQ(stage.Errors(), "");
  std::vector<std::string> lines;
  // The sink keeps lines of every level it is given, so a size of 1 also rules out other messages.
  stage.world.GetLog().AddSink([&](ll::LogLevel, std::string_view line) { lines.emplace_back(line); });
  auto& object = stage.world.CreateObject("Mute");
  object.AddComponent<ll::Animator>().controller = stage.db->Get<ll::AnimationController>("anims/A");
  stage.Frames(4);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Mute: no component offers \"Attack\""), std::string::npos) << lines[0];
}

}  // namespace
