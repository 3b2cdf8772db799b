// Templates and scenes turned into objects: fields, internal references, placement, scene loads.
#include <gtest/gtest.h>

#include "platform/content/ObjectTree.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/Probe.h"
#include "tests/support/TempContent.h"

namespace {

using test::Probe;

// Both "#barrel" references point forward to a child described later, and the barrel points back
// to "#root". The links form a cycle, so they can be filled in only once both objects exist.
const char* kTurret = R"({"kind": "Template", "name": "Turret", "id": "root",
  "components": [{"type": "Probe", "label": "base", "number": 7, "amount": 1.5, "list": [1, 2, 3],
                  "other": "#barrel", "partner": "#barrel"}],
  "children": [{"name": "Barrel", "id": "barrel", "position": [0, 2], "rotation": 90,
                "components": [{"type": "Probe", "label": "barrel", "partner": "#root"}]}]})";

class Instantiate : public ::testing::Test {
 protected:
  void SetUp() override {
    // The event log is shared between tests, so what an earlier test left must go before the awake
    // order is compared.
    test::Events().clear();
    db = test::LoadFiles(dir, {{"templates/Turret.json", kTurret},
                               {"scenes/Arena.json", R"({"kind": "Scene", "objects": [
                                  {"name": "Ground", "components": [{"type": "Probe", "label": "ground"}]}]})"},
                               {"scenes/Other.json", R"({"kind": "Scene", "objects": [{"name": "Sky"}]})"}},
                         errors);
    ASSERT_FALSE(errors.HasErrors()) << errors.All().front().ToString();
    turret = db->Get<ll::ObjectTree>("templates/Turret");
    ASSERT_NE(turret, nullptr);
  }
  test::TempDir dir;
  ll::ContentErrors errors;
  // The worlds get a plain pointer to this database. Each world is a local of its test body, so it
  // is gone before the fixture releases the content.
  std::unique_ptr<ll::ContentDb> db;
  const ll::ObjectTree* turret = nullptr;
};

TEST_F(Instantiate, FieldsAndInternalReferencesPointIntoTheNewCopy) {
  ll::World world;
  world.SetContent(db.get());
  auto& first = world.Instantiate(*turret);
  auto& second = world.Instantiate(*turret);
  auto* base = first.GetComponent<Probe>();
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base->number, 7);
  EXPECT_FLOAT_EQ(base->amount, 1.5f);
  EXPECT_EQ(base->list, (std::vector<int>{1, 2, 3}));
  auto* barrel = first.Children().at(0);
  // The same "#barrel" gives different results by field type: other receives the object, partner
  // the Probe on that object.
  EXPECT_EQ(base->other.TryGet(), barrel);
  EXPECT_EQ(base->partner.TryGet(), barrel->GetComponent<Probe>());
  EXPECT_EQ(barrel->GetComponent<Probe>()->partner.TryGet(), base);
  EXPECT_NE(second.GetComponent<Probe>()->other.TryGet(), barrel);  // each copy refers to itself
  EXPECT_NEAR(barrel->LocalRotation().ZDegrees(), 90, 1e-4);
  // A parent wakes before its child, and the first copy is complete before the second begins. The
  // log shows the object names, not the labels "base" and "barrel".
  EXPECT_EQ(test::Events(), (std::vector<std::string>{"awake Turret", "awake Barrel", "awake Turret", "awake Barrel"}));
}

TEST_F(Instantiate, AtAPositionAndRotationUnderAParent) {
  ll::World world;
  world.SetContent(db.get());
  auto& parent = world.CreateObject("Board");
  parent.SetLocalPosition({100, 0, 0});
  // The position given is in world space, not relative to the parent: with the parent at x 100 and
  // a target of 110, the local x comes out as 10.
  auto& copy = world.Instantiate(*turret, {110, 5, 0}, ll::Quat::FromZDegrees(180), &parent);
  EXPECT_EQ(copy.Parent(), &parent);
  EXPECT_EQ(copy.Position(), (ll::Vec3{110, 5, 0}));
  EXPECT_NEAR(copy.LocalPosition().x, 10, 1e-5);
  // The half turn makes the barrel's offset (0, -2), so its height is 5 - 2 = 3 while x stays 110.
  // The comparison allows for rounding in the rotation.
  ll::Vec3 barrel = copy.Children().at(0)->Position();  // (0, 2) turned half way round
  EXPECT_NEAR(barrel.x, 110, 1e-4);
  EXPECT_NEAR(barrel.y, 3, 1e-4);
}

TEST_F(Instantiate, TheRectangleWakesBeforeTheOtherComponents) {
  test::TempDir other;
  ll::ContentErrors errs;
  auto content = test::LoadFiles(other, {{"t/Panel.json", R"({"kind": "Template", "name": "Panel",
                     "components": [{"type": "Probe"}], "rect": {"sizeDelta": [10, 10]}})"}}, errs);
  ASSERT_FALSE(errs.HasErrors());
  ll::World world;
  auto& panel = world.Instantiate(*content->Get<ll::ObjectTree>("t/Panel"));
  ASSERT_EQ(panel.Components().size(), 2u);
  // The rectangle is written after the components in the JSON, yet it has to stand at index 0,
  // ahead of the Probe.
  EXPECT_NE(dynamic_cast<ll::RectTransform*>(panel.Components()[0].get()), nullptr);
}

TEST_F(Instantiate, SceneLoadReplacesEverythingButWhatIsKept) {
  ll::World world;
  world.SetContent(db.get());
  ASSERT_TRUE(world.InstantiateScene("Arena"));
  auto& kept = world.CreateObject("Counter");
  world.KeepAcrossLoads(kept);
  // Arena was instantiated before Counter was created, so the first root is its Ground. A Ref
  // turns false once its object is gone, which makes it possible to ask after the removal.
  ll::Ref<ll::GameObject> ground = world.Roots().front();
  world.Step(0.1);
  // LoadScene answers at once whether the scene exists, but the exchange waits for the next Step.
  // The full path works here just as the short name "Arena" did above.
  EXPECT_TRUE(world.LoadScene("scenes/Other"));
  EXPECT_TRUE(ground);  // not before the end of the frame
  world.Step(0.1);
  EXPECT_FALSE(ground);
  auto roots = world.Roots();
  ASSERT_EQ(roots.size(), 2u);
  // The kept object comes before the objects of the new scene in the list of roots.
  EXPECT_EQ(roots[0]->Name(), "Counter");
  EXPECT_EQ(roots[1]->Name(), "Sky");
  EXPECT_FALSE(world.LoadScene("Missing"));
}

}  // namespace
