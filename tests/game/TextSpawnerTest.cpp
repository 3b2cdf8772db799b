// Toasts at their template's place, damage numbers at the screen point of a world position.
#include <gtest/gtest.h>

#include "Scripts/UI/TextSpawner.h"
#include "app/Session.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// Spawns toasts and damage numbers through a TextSpawner on a layer object and checks their text,
// place and lifetime. The spawner looks up a template by text type and puts the new element under
// its own object, so the tests read results as the layer's children, in order of spawning. Damage
// numbers also need the camera, which turns a world position into a screen point.
class FloatingTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    db = lastline::LoadContent(LASTLINE_FIXTURES "/stage", errors);
    ASSERT_FALSE(errors.HasErrors());
    world.SetContent(db.get());
    TextSpawner::Instance.Reset();
    camera = &world.CreateObject("Camera").AddComponent<ll::Camera>();
    camera->orthographicSize = 10;
    auto& layer = world.CreateObject("Texts");
    layer.SetPosition({540, 960, 0});
    spawner = &layer.AddComponent<TextSpawner>();
    // Toast is listed twice on purpose, the second time with the damage template, so the name of
    // the spawned object shows which entry was used.
    spawner->spawnTextInfos = {{TextType::Damage, db->Get<ll::ObjectTree>("ui/Damage")},
                               {TextType::Toast, db->Get<ll::ObjectTree>("ui/Toast")},
                               {TextType::Toast, db->Get<ll::ObjectTree>("ui/Damage")}};
  }
  std::vector<ll::GameObject*> Elements() { return spawner->Object().Children(); }

  ll::ContentErrors errors;
  std::unique_ptr<ll::ContentDb> db;
  ll::World world;
  ll::Camera* camera = nullptr;
  TextSpawner* spawner = nullptr;
};

TEST_F(FloatingTexts, ToastUsesTheFirstEntryOfItsKindAtItsOwnPlace) {
  spawner->Spawn(TextType::Toast, "WIN");
  ASSERT_EQ(Elements().size(), 1u);
  auto* toast = Elements()[0];
  EXPECT_EQ(toast->Name(), "Toast");
  EXPECT_EQ(toast->GetComponent<ll::Text>()->text, "WIN");
  EXPECT_EQ(toast->Position(), (ll::Vec3{540, 960, 0}));  // the template is laid out at the layer's centre
}

TEST_F(FloatingTexts, DamageNumbersLandOnTheirOwnScreenPoints) {
  struct Case {
    ll::Vec3 world;
  };
  std::vector<Case> cases{{{0, 0, 0}}, {{2, 3, 0}}, {{-30, 50, 0}}};  // the last is far outside the view
  for (auto& c : cases) spawner->Spawn(TextType::Damage, "40", c.world);
  ASSERT_EQ(Elements().size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // The expected point comes from the camera itself, so this checks that the spawner places the
    // element there, not the projection. A point outside the view must be neither clamped nor
    // dropped.
    ll::Vec3 expected = camera->WorldToScreen(cases[i].world);
    ll::Vec3 at = Elements()[i]->Position();
    EXPECT_NEAR(at.x, expected.x, 1e-3);
    EXPECT_NEAR(at.y, expected.y, 1e-3);
    EXPECT_EQ(Elements()[i]->GetComponent<ll::Text>()->text, "40");
  }
}

TEST_F(FloatingTexts, ElementsLeaveWhenTheirAnimationCallsDestroy) {
  spawner->Spawn(TextType::Toast, "LOSE");
  spawner->Spawn(TextType::Damage, "12.5", {1, 1, 0});
  // Nine steps make 0.9 s, when both elements must still be there; three more make 1.2 s, by when
  // both must have gone.
  for (int i = 0; i < 9; ++i) world.Step(0.1);
  EXPECT_EQ(Elements().size(), 2u);
  for (int i = 0; i < 3; ++i) world.Step(0.1);
  EXPECT_TRUE(Elements().empty());
}

}  // namespace
