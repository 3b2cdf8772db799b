// Effects by kind from the current catalogue; each removes itself after one pass.
#include <gtest/gtest.h>

#include "Scripts/Effect.h"
#include "Scripts/Managers/EffectPlayer.h"
#include "platform/content/ObjectTree.h"
#include "platform/core/World.h"
#include "tests/support/TempContent.h"

namespace {

// Each test gets a new fixture with its own temporary content, world and service. Effects are
// created as children of the service's object, so the tests follow their lives by listing those
// children while Run moves time on.
class Effects : public ::testing::Test {
 protected:
  void SetUp() override {
    db = test::LoadFiles(
        dir,
        {{"fx/dot.json", R"({"kind": "Sprite", "shape": "circle", "size": [8, 8]})"},
         {"fx/once.json", R"({"kind": "Animation", "initial": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true},
                              {"name": "Action", "length": 0.5}]})"},
         {"fx/loops.json", R"({"kind": "Animation", "initial": "Action", "states": [{"name": "Action", "length": 0.25, "loop": true}]})"},
         {"fx/Hit.json", R"({"kind": "Template", "name": "Hit", "components": [
            {"type": "Animator", "controller": "fx/once"}, {"type": "SpriteRenderer", "sprite": "fx/dot"},
            {"type": "Effect", "animator": "#hit", "spriteRenderer": "#hit"}], "id": "hit"})"},
         {"fx/Loop.json", R"({"kind": "Template", "name": "Loop", "id": "l", "components": [
            {"type": "Animator", "controller": "fx/loops"}, {"type": "Effect", "animator": "#l"}]})"},
         {"fx/Sparks.json", R"({"kind": "Template", "name": "Sparks", "id": "p", "components": [
            {"type": "ParticleSystem", "count": 3, "lifetime": 0.6}, {"type": "Effect", "particleSystem": "#p"}]})"},
         {"fx/Still.json", R"({"kind": "Template", "name": "Still", "components": [{"type": "Effect"}]})"},
         {"fx/catalogue.json", R"({"kind": "EffectData", "Effects": [
            {"Type": "DamagedE", "Prefab": "fx/Hit"}, {"Type": "DamagedE", "Prefab": "fx/Sparks"},
            {"Type": "DeadE", "Prefab": "fx/Sparks"}, {"Type": "FloorPick", "Prefab": "fx/Loop"},
            {"Type": "FloorFire1", "Prefab": "fx/Still"}, {"Type": "DeadP"}]})"},
         {"fx/other.json", R"({"kind": "EffectData", "Effects": [{"Type": "DamagedE", "Prefab": "fx/Sparks"}]})"}},
        errors);
    // A fatal failure here leaves SetUp and keeps the test body from running without content. The
    // message is built only on failure, so front() is not called on an empty list.
    ASSERT_FALSE(errors.HasErrors()) << errors.All().front().ToString();
    world.SetContent(db.get());
    world.GetLog().AddSink([this](ll::LogLevel, std::string_view m) { lines.emplace_back(m); });
    // Instance is static and outlasts the world of the test before. It must be cleared before the
    // component is added, because a service that finds another one in place removes itself.
    EffectPlayer::Instance.Reset();
    service = &world.CreateObject("Effects").AddComponent<EffectPlayer>();
    service->Init(db->Get<EffectData>("fx/catalogue"));
  }
  /// The effects alive under the service, by name.
  std::vector<std::string> Alive() {
    std::vector<std::string> names;
    for (auto* child : service->Object().Children()) names.push_back(child->Name());
    return names;
  }
  // Adding up 1/60 is inexact, so a run may take one step more than the division suggests. The
  // tests therefore check well before and well after the moment an effect ends.
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) world.Step(1.0 / 60);
  }
  // Members are destroyed in reverse order, so db must stay above world, which is given a plain
  // pointer to it.
  test::TempDir dir;
  ll::ContentErrors errors;
  std::unique_ptr<ll::ContentDb> db;
  ll::World world;
  EffectPlayer* service = nullptr;
  std::vector<std::string> lines;
};

// The catalogue lists Hit and then Sparks for DamagedE, and the first one wins. The service is
// moved to x = 100 to show that the position given is a world position and not relative to the
// parent.
TEST_F(Effects, FirstEntryOfAKindPlaysAtThePositionAndLeavesAfterOnePass) {
  service->Object().SetPosition({100, 0, 0});
  service->PlayEffect(EffectType::DamagedE, {1, 2, 0});
  ASSERT_EQ(Alive(), (std::vector<std::string>{"Hit"}));
  EXPECT_EQ(service->Object().Children()[0]->Position(), (ll::Vec3{1, 2, 0}));
  // Hit's Action state lasts 0.5 s: it is still there at 0.4 and gone by 0.6.
  Run(0.4);
  EXPECT_EQ(Alive().size(), 1u);
  Run(0.2);
  EXPECT_TRUE(Alive().empty());
}

TEST_F(Effects, LoopingActionEndsAfterItsFirstLoopAndParticlesWhenTheyStop) {
  service->PlayEffect(EffectType::FloorPick, {});
  service->PlayEffect(EffectType::DeadE, {});
  Run(0.2);
  EXPECT_EQ(Alive(), (std::vector<std::string>{"Loop", "Sparks"}));
  // At 0.35 s Loop has passed the end of its 0.25 s state, though the state is marked as looping,
  // while Sparks with its lifetime of 0.6 s goes on until the next run.
  Run(0.15);
  EXPECT_EQ(Alive(), (std::vector<std::string>{"Sparks"}));
  Run(0.4);
  EXPECT_TRUE(Alive().empty());
}

TEST_F(Effects, MissingKindsLogTheirErrorsAndShowNothing) {
  struct Case {
    EffectType type;
    std::vector<std::string> lines;
  };
  // A kind without an entry logs two lines, one from the lookup and one from the player. DeadP has
  // an entry but no Prefab, so only the second is logged. The value 5 is printed as a number.
  for (auto& c : std::vector<Case>{
           {EffectType::None, {"EffectData에 해당하는 타입이 없습니다.", "Effect Fab not found / Type:None"}},
           {static_cast<EffectType>(5), {"EffectData에 해당하는 타입이 없습니다.", "Effect Fab not found / Type:5"}},
           {EffectType::DeadP, {"Effect Fab not found / Type:DeadP"}}}) {
    lines.clear();
    service->PlayEffect(c.type, {});
    EXPECT_EQ(lines, c.lines);
  }
  EXPECT_TRUE(Alive().empty());
}

TEST_F(Effects, EachBossCatalogueReplacesTheLast) {
  service->Init(db->Get<EffectData>("fx/other"));
  // Had the new catalogue been added to the old one, Hit would still come first and be played.
  service->PlayEffect(EffectType::DamagedE, {});
  EXPECT_EQ(Alive(), (std::vector<std::string>{"Sparks"}));
}

TEST_F(Effects, TintedEffectAndOneThatStays) {
  auto& anchor = world.CreateObject("anchor");
  anchor.SetPosition({3, 4, 0});
  // This overload takes the position from an object and puts the colour on the effect's
  // SpriteRenderer.
  service->PlayEffect(EffectType::DamagedE, anchor, ll::Color{1, 0, 0, 1});
  auto* hit = service->Object().Children()[0];
  EXPECT_EQ(hit->Position(), (ll::Vec3{3, 4, 0}));
  EXPECT_EQ(hit->GetComponent<ll::SpriteRenderer>()->color, (ll::Color{1, 0, 0, 1}));
  service->PlayEffect(EffectType::FloorFire1, {});
  // One second is long enough for Hit to end, so only the effect with nothing to wait for is left.
  Run(1);
  EXPECT_EQ(Alive(), (std::vector<std::string>{"Still"}));  // neither animation nor particles
}

TEST_F(Effects, ASecondServiceRemovesItself) {
  auto& second = world.CreateObject("Second").AddComponent<EffectPlayer>();
  // No Step has run, so the second service was marked as destroyed while it was being added.
  EXPECT_TRUE(second.Object().IsDestroyed());
  EXPECT_EQ(EffectPlayer::Instance.TryGet(), service);
}

}  // namespace
