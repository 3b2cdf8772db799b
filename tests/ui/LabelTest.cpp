// Text labels: the trace hears a label only when its text changes.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/ui/Text.h"
#include "tests/ui/UiTestSupport.h"

namespace {

std::vector<nlohmann::json> Lines(const std::string& text) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(text);
  // Each line has to be a complete JSON value; a broken one throws and fails the test.
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST(UiLabel, TraceHearsOnlyChanges) {
  uitest::UiScene scene(R"([{"name": "Canvas", "children": [{"name": "Hud", "children": [
      {"name": "Money", "components": [{"type": "Text", "text": "0", "alignment": "UpperRight"}]}]}]}])");
  std::ostringstream trace;
  // Attached after the scene is built, so the lines counted below come from the SetText calls
  // alone.
  scene.World().GetTrace().SetOutput(&trace);
  auto& money = scene.Get<ll::Text>("Canvas/Hud/Money");
  money.SetText("0");  // what it already shows
  money.SetText("150");
  money.SetText("150");
  // Clearing a label counts as a change and must be heard as an empty text.
  money.SetText("");
  auto lines = Lines(trace.str());
  // Four calls leave two lines: "0" and the second "150" repeat what is shown. The assertion stops
  // the test here when the count is off, before the lines are indexed.
  ASSERT_EQ(lines.size(), 2u) << trace.str();
  EXPECT_EQ(lines[0]["type"], "label");
  // The trace names the object by its full path from the root.
  EXPECT_EQ(lines[0]["object"], "Canvas/Hud/Money");
  EXPECT_EQ(lines[0]["text"], "150");
  EXPECT_EQ(lines[1]["text"], "");
  EXPECT_EQ(money.text, "");
}

TEST(UiLabel, AlignmentSaysWhereTheLinesSit) {
  struct Case {
    ll::TextAlignment alignment;
    float horizontal, vertical;
  };
  // Fractions run from left to right and from bottom to top, so an upper alignment has the
  // vertical fraction 1 and a lower one 0.
  const Case cases[] = {{ll::TextAlignment::UpperLeft, 0, 1},
                        {ll::TextAlignment::MiddleCenter, 0.5f, 0.5f},
                        {ll::TextAlignment::MiddleRight, 1, 0.5f},
                        {ll::TextAlignment::LowerCenter, 0.5f, 0}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(ll::HorizontalFraction(c.alignment), c.horizontal) << static_cast<int>(c.alignment);
    EXPECT_FLOAT_EQ(ll::VerticalFraction(c.alignment), c.vertical) << static_cast<int>(c.alignment);
  }
}

}  // namespace
