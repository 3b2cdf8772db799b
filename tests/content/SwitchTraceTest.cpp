// The trace events `active` and `enabled`: a switch by code is traced once per change, an object
// being built from its template is not, and it keeps the id it was authored with.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/content/ObjectTree.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "tests/support/TempContent.h"

namespace {

// Both switches are authored as off, so building the copy has to apply an inactive object and a
// button that is not interactable. That is what would show up in the trace if building were
// traced.
const char* kPanel = R"({"kind": "Template", "name": "Panel", "id": "panel", "active": false,
  "children": [{"name": "Ok", "id": "ok", "rect": {"sizeDelta": [10, 10]},
                "components": [{"type": "Image"}, {"type": "Button", "interactable": false}]}]})";

TEST(SwitchTrace, CodeSwitchingIsTracedOncePerChangeAndBuildingIsNot) {
  test::TempDir dir;
  ll::ContentErrors errors;
  auto db = test::LoadFiles(dir, {{"Panel.json", kPanel}}, errors);
  ASSERT_FALSE(errors.HasErrors()) << test::Listed(errors);
  ll::World world;
  std::ostringstream trace;
  // The output is attached before Instantiate, otherwise the two searches for "active" and
  // "enabled" would find nothing for the wrong reason.
  world.GetTrace().SetOutput(&trace);
  ll::GameObject& panel = world.Instantiate(*db->Get<ll::ObjectTree>("Panel"));
  ll::GameObject& ok = *panel.Children().front();
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_EQ(panel.AuthoredId(), "panel");
  EXPECT_EQ(ok.AuthoredId(), "ok");
  EXPECT_EQ(trace.str().find("\"active\""), std::string::npos);
  EXPECT_EQ(trace.str().find("\"enabled\""), std::string::npos);

  // This drops whatever building wrote, so the lines parsed below come from the calls that follow.
  trace.str("");
  panel.SetActive(true);
  // The value is already true, so this call must add no line; the repeated SetInteractable(true)
  // is the same check for `enabled`.
  panel.SetActive(true);
  auto& button = *ok.GetComponent<ll::Button>();
  button.SetInteractable(true);
  button.SetInteractable(true);
  button.SetInteractable(false);
  std::vector<std::string> types;
  std::istringstream lines(trace.str());
  for (std::string line; std::getline(lines, line);) {
    auto event = nlohmann::json::parse(line);
    types.push_back(event["type"].get<std::string>() + " " + event["object"].get<std::string>() + " " +
                    event["value"].dump());
  }
  // Switching the panel gives one line for the panel and none for its child Ok, although Ok
  // becomes active with it. Objects are named by their path from the root.
  EXPECT_EQ(types, (std::vector<std::string>{"active Panel true", "enabled Panel/Ok true", "enabled Panel/Ok false"}));
}

}  // namespace
