// Deferred destruction, presence of references, hierarchy and transforms.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "tests/support/Probe.h"

namespace {

using test::Probe;

TEST(Lifetime, RefStaysPresentUntilTheEndOfTheDestroyFrame) {
  ll::World world;
  auto& parent = world.CreateObject("parent");
  auto& child = world.CreateObject("child", &parent);
  ll::Ref<Probe> childProbe = &child.AddComponent<Probe>();
  ll::Ref<ll::GameObject> parentRef = &parent;

  bool presentDuringFrame = false;
  auto& watcher = world.CreateObject("watcher").AddComponent<Probe>();
  world.Step(0.1);
  watcher.onUpdate = [&](Probe&) {
    world.Destroy(*parentRef);
    presentDuringFrame = static_cast<bool>(childProbe) && childProbe->Object().IsDestroyed();
  };
  world.Step(0.1);
  EXPECT_TRUE(presentDuringFrame);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childProbe);  // children go with their parent
  EXPECT_EQ(childProbe.TryGet(), nullptr);
  EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST(Lifetime, NewObjectInAFreedSlotIsNotTheOldOne) {
  ll::World world;
  auto& first = world.CreateObject("first");
  ll::Ref<ll::GameObject> old = &first;
  world.Destroy(first);
  world.Step(0.1);
  ll::Ref<ll::GameObject> fresh = &world.CreateObject("second");
  EXPECT_FALSE(old);
  EXPECT_TRUE(fresh);
}

TEST(LifetimeDeath, DereferencingAnAbsentRefStopsWithTheTypeName) {
  ll::Ref<Probe> never;
  EXPECT_DEATH((void)never->label, "absent Ref<test::Probe>");
}

TEST(Hierarchy, PathsSiblingOrderAndReparenting) {
  ll::World world;
  auto& canvas = world.CreateObject("Canvas");
  auto& hud = world.CreateObject("Hud", &canvas);
  auto& money = world.CreateObject("Money", &hud);
  auto& clock = world.CreateObject("Clock", &hud);
  EXPECT_EQ(money.Path(), "Canvas/Hud/Money");
  clock.SetAsFirstSibling();
  EXPECT_EQ(hud.Children(), (std::vector<ll::GameObject*>{&clock, &money}));
  EXPECT_EQ(money.SiblingIndex(), 1);

  hud.SetLocalPosition({10, 0, 0});
  money.SetLocalPosition({1, 2, 0});
  money.SetParent(&canvas);  // keeps where it is on screen
  EXPECT_EQ(money.Path(), "Canvas/Money");
  EXPECT_EQ(money.Position(), (ll::Vec3{11, 2, 0}));
  EXPECT_EQ(hud.Children(), (std::vector<ll::GameObject*>{&clock}));
}

TEST(Hierarchy, ActivityFollowsFlagsAndParentsAfterItWasRead) {
  ll::World world;
  auto& off = world.CreateObject("off");
  auto& on = world.CreateObject("on");
  auto& child = world.CreateObject("child", &off);
  auto& grandchild = world.CreateObject("grandchild", &child);
  auto& bystander = world.CreateObject("bystander", &on);
  off.SetActive(false);
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_FALSE(grandchild.ActiveInHierarchy());
  child.SetParent(&on);
  EXPECT_TRUE(child.ActiveInHierarchy());
  EXPECT_TRUE(grandchild.ActiveInHierarchy());
  on.SetActive(false);
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_FALSE(grandchild.ActiveInHierarchy());
  EXPECT_FALSE(bystander.ActiveInHierarchy());
  on.SetActive(true);
  EXPECT_TRUE(grandchild.ActiveInHierarchy());
  child.SetActive(false);
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_FALSE(grandchild.ActiveInHierarchy());
  EXPECT_TRUE(on.ActiveInHierarchy());
  EXPECT_TRUE(bystander.ActiveInHierarchy());
}

TEST(Transform, WorldPositionThroughRotatedAndScaledParents) {
  ll::World world;
  auto& parent = world.CreateObject("parent");
  parent.SetLocalPosition({5, 0, 0});
  parent.SetLocalRotation(ll::Quat::FromZDegrees(90));
  parent.SetLocalScale({2, 2, 1});
  auto& child = world.CreateObject("child", &parent);
  child.SetLocalPosition({1, 0, 0});
  ll::Vec3 p = child.Position();
  EXPECT_NEAR(p.x, 5, 1e-5);
  EXPECT_NEAR(p.y, 2, 1e-5);

  child.SetPosition({5, -4, 0});  // and back again through the inverse
  EXPECT_NEAR(child.LocalPosition().x, -2, 1e-5);
  EXPECT_NEAR(child.LocalPosition().y, 0, 1e-5);
  EXPECT_NEAR(child.Rotation().ZDegrees(), 90, 1e-4);

  child.Translate({1, 1, 0});
  EXPECT_NEAR(child.Position().x, 6, 1e-5);
  EXPECT_NEAR(child.Position().y, -3, 1e-5);
  child.Rotate(45, {0, 0, 1});
  EXPECT_NEAR(child.Rotation().ZDegrees(), 135, 1e-4);
}

TEST(Transform, SlerpFollowsTheShorterArc) {
  struct Case {
    float from, to, t, expected;
  };
  for (auto c : {Case{0, 90, 0.5f, 45}, Case{0, 90, 0, 0}, Case{0, 90, 1, 90}, Case{170, -170, 0.5f, 180},
                 Case{10, 10, 0.3f, 10}, Case{0, 90, 2, 90}}) {
    float got = ll::Quat::Slerp(ll::Quat::FromZDegrees(c.from), ll::Quat::FromZDegrees(c.to), c.t).ZDegrees();
    float diff = std::fmod(std::fabs(got - c.expected), 360.f);
    EXPECT_NEAR(std::min(diff, 360 - diff), 0, 1e-3) << c.from << " -> " << c.to << " at " << c.t;
  }
}

}  // namespace
