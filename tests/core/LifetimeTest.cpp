// Deferred destruction, presence of references, hierarchy and transforms.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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
  // A root of its own, so it survives the destruction and is the one object left at the end.
  auto& watcher = world.CreateObject("watcher").AddComponent<Probe>();
  world.Step(0.1);
  // Destroys from inside a step, and names the parent only. The child must be marked at once
  // through its parent, while its ref still answers. The step below is the last one the test may
  // take with this callback, since it dereferences parentRef, which is absent afterwards.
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

// Writes down its object's name as it is removed: components go before their objects.
class Mourner : public ll::Component {
 public:
  // Not owned, and it must outlive the component. While it is null the removal leaves no trace.
  std::vector<std::string>* gone = nullptr;
  static void Describe(ll::Fields<Mourner>&) {}
  ~Mourner() override {
    if (gone) gone->push_back(Object().Name());
  }
};

TEST(Lifetime, RemovalTakesWhatWasDestroyedInCreationOrderAndAllThatHangsBelowIt) {
  std::vector<std::string> gone;  // outlives the world, whose end removes the objects still there
  ll::World world;
  auto make = [&](const char* name, ll::GameObject* parent = nullptr) -> ll::GameObject& {
    auto& object = world.CreateObject(name, parent);
    object.AddComponent<Mourner>().gone = &gone;
    return object;
  };
  auto& r1 = make("r1");
  auto& c1 = make("c1", &r1);
  auto& c2 = make("c2", &r1);
  auto& kept = make("kept");
  auto& r3 = make("r3");
  make("c3", &r3);
  world.Step(0.1);
  // r3 goes first although r1 is older, so an order by calls would put r3 ahead in the list below.
  world.Destroy(r3);
  world.Destroy(r1);
  world.Destroy(c2);           // gone already with r1
  c1.SetParent(&kept);         // a destroyed object moved away still goes
  auto& late = make("late", &r3);  // and one added below a destroyed one goes with it
  ll::Ref<ll::GameObject> lateRef = &late;
  world.Step(0.1);
  // Creation order with kept left out. c2 appears once although it was reached through r1 and by
  // its own call, and c1 keeps its place although it left r1.
  EXPECT_EQ(gone, (std::vector<std::string>{"r1", "c1", "c2", "r3", "c3", "late"}));
  EXPECT_FALSE(lateRef);
  // c1 had moved here, so its removal must also take it out of the list of children.
  EXPECT_TRUE(kept.Children().empty());
  EXPECT_EQ(world.Roots(), (std::vector<ll::GameObject*>{&kept}));
  EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST(Lifetime, NewObjectInAFreedSlotIsNotTheOldOne) {
  ll::World world;
  auto& first = world.CreateObject("first");
  ll::Ref<ll::GameObject> old = &first;
  world.Destroy(first);
  world.Step(0.1);
  // A ref that remembered the slot alone would become present again once a new object took that
  // slot.
  ll::Ref<ll::GameObject> fresh = &world.CreateObject("second");
  EXPECT_FALSE(old);
  EXPECT_TRUE(fresh);
}

TEST(LifetimeDeath, DereferencingAnAbsentRefStopsWithTheTypeName) {
  ll::Ref<Probe> never;
  // The statement runs in a child process, and the text is matched as a regular expression against
  // what that process writes to stderr.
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
  // hud stands at 10, 0 and money at 1, 2 within it, so money is at 11, 2 in the world. canvas is
  // at the origin, so that also becomes the local position.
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
  // Reads and changes alternate from here on, so an answer remembered from a read would show up as
  // wrong after the next change.
  off.SetActive(false);
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_FALSE(grandchild.ActiveInHierarchy());
  EXPECT_FALSE(world.CreateObject("born below", &grandchild).ActiveInHierarchy());
  child.SetParent(&on);
  EXPECT_TRUE(child.ActiveInHierarchy());
  EXPECT_TRUE(grandchild.ActiveInHierarchy());
  on.SetActive(false);
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_FALSE(grandchild.ActiveInHierarchy());
  EXPECT_FALSE(bystander.ActiveInHierarchy());
  on.SetActive(true);
  EXPECT_TRUE(grandchild.ActiveInHierarchy());
  // Now the flag of child itself: it switches off what lies below, but neither its parent nor its
  // sibling.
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
  // Scale, then rotation, then offset: 1, 0 becomes 2, 0, turned by 90 degrees it is 0, 2, and
  // moved by 5, 0 it is 5, 2.
  ll::Vec3 p = child.Position();
  EXPECT_NEAR(p.x, 5, 1e-5);
  EXPECT_NEAR(p.y, 2, 1e-5);

  // 5, -4 less the offset is 0, -4, turned back by 90 degrees it is -4, 0, and divided by the
  // scale -2, 0.
  child.SetPosition({5, -4, 0});  // and back again through the inverse
  EXPECT_NEAR(child.LocalPosition().x, -2, 1e-5);
  EXPECT_NEAR(child.LocalPosition().y, 0, 1e-5);
  EXPECT_NEAR(child.Rotation().ZDegrees(), 90, 1e-4);

  // Moves along the world's axes and in world units: 5, -4 becomes 6, -3 although the parent is
  // turned and scaled.
  child.Translate({1, 1, 0});
  EXPECT_NEAR(child.Position().x, 6, 1e-5);
  EXPECT_NEAR(child.Position().y, -3, 1e-5);
  child.Rotate(45, {0, 0, 1});
  EXPECT_NEAR(child.Rotation().ZDegrees(), 135, 1e-4);
}

template <class V>
std::array<std::uint32_t, sizeof(V) / 4> Bits(const V& v) {
  // Comparing bits tells 0 from -0, which == on floats does not. bit_cast demands equal sizes, so
  // V must be a whole number of 32-bit words.
  return std::bit_cast<std::array<std::uint32_t, sizeof(V) / 4>>(v);
}

// The same chain of local transforms built afresh, whose world transform nothing has cached yet.
ll::GameObject& Afresh(ll::World& world, const ll::GameObject& leaf) {
  std::vector<const ll::GameObject*> chain;
  // Inserts at the front, so the root comes first and each copy can be created below the one
  // before.
  for (const ll::GameObject* o = &leaf; o; o = o->Parent()) chain.insert(chain.begin(), o);
  ll::GameObject* copy = nullptr;
  for (const ll::GameObject* o : chain) {
    copy = &world.CreateObject("copy", copy);
    copy->SetLocalPosition(o->LocalPosition());
    copy->SetLocalRotation(o->LocalRotation());
    copy->SetLocalScale(o->LocalScale());
  }
  // The chain holds at least the leaf, so copy is set by now. The copies stay in the world as a
  // tree of their own.
  return *copy;
}

TEST(Transform, CachedWorldTransformsFollowEveryChangeAboveAndMatchAFreshWalk) {
  ll::World world;
  auto& top = world.CreateObject("top");
  auto& middle = world.CreateObject("middle", &top);
  auto& leaf = world.CreateObject("leaf", &middle);
  auto& elsewhere = world.CreateObject("elsewhere");
  elsewhere.SetLocalPosition({-4, 2, 0});
  leaf.SetLocalPosition({1, 0.5f, 0});
  middle.SetLocalPosition({0, 2, 0});
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  // The order matters: some entries need the parents set by those before them, as the last move of
  // top reaches the leaf only because middle is back below top. That also leaves the tree in its
  // first shape for the second pass, though with other positions, turns and scales.
  const std::vector<Change> changes = {
      {"the leaf turns, nothing above it turned", [&] { leaf.SetLocalRotation(ll::Quat::FromZDegrees(20)); }},
      {"the leaf turns with a negative zero", [&] { leaf.SetLocalRotation({-0.f, 0, 0.5f, 0.8660254f}); }},
      {"the leaf turns back to none", [&] { leaf.SetLocalRotation({}); }},
      {"top moves", [&] { top.SetLocalPosition({3, -1, 0}); }},
      {"top moves again", [&] { top.SetLocalPosition({4, -2, 0}); }},
      {"top turns", [&] { top.SetLocalRotation(ll::Quat::FromZDegrees(30)); }},
      {"the leaf turns under it", [&] { leaf.SetLocalRotation(ll::Quat::FromZDegrees(-40)); }},
      {"top scales", [&] { top.SetLocalScale({2, 0.5f, 1}); }},
      {"top turns again", [&] { top.SetLocalRotation(ll::Quat::FromZDegrees(50)); }},
      {"top scales again", [&] { top.SetLocalScale({1.5f, 0.75f, 1}); }},
      {"middle turns in place", [&] { middle.Rotate(15, {0, 0, 1}); }},
      {"top stops turning", [&] { top.SetLocalRotation({}); }},
      {"middle stops turning", [&] { middle.SetLocalRotation({}); }},
      {"the leaf turns, nothing above it turned any more", [&] { leaf.SetLocalRotation({-0.f, 0, 0.6f, 0.8f}); }},
      {"middle is put somewhere in the world", [&] { middle.SetPosition({1, 1, 0}); }},
      {"middle is turned in the world", [&] { middle.SetRotation(ll::Quat::FromZDegrees(-70)); }},
      {"the leaf moves itself", [&] { leaf.SetLocalPosition({-2, 3, 0}); }},
      {"the leaf is scaled", [&] { leaf.SetLocalScale({3, 3, 1}); }},
      {"middle changes parent, keeping where it is", [&] { middle.SetParent(&elsewhere); }},
      {"its new parent turns", [&] { elsewhere.SetLocalRotation(ll::Quat::FromZDegrees(90)); }},
      {"the old parent moves, which moves nothing", [&] { top.SetLocalPosition({50, 50, 0}); }},
      {"middle becomes a root without keeping its place", [&] { middle.SetParent(nullptr, false); }},
      {"and back below top", [&] { middle.SetParent(&top, false); }},
      {"top moves once more", [&] { top.SetLocalPosition({-3, 5, 0}); }},
  };
  // Read before each change either the leaf alone (so that what lies between may stay stale while
  // the leaf is kept) or every object of the chain.
  for (bool leafOnly : {true, false})
    for (const auto& change : changes) {
      (void)leaf.Position(), (void)leaf.Rotation(), (void)leaf.WorldScale();
      // In the second pass the objects above the leaf are read too, so the change meets them
      // freshly read.
      if (!leafOnly) (void)middle.Position(), (void)top.Position(), (void)middle.Rotation();
      change.apply();
      auto& fresh = Afresh(world, leaf);
      // Bit for bit: a cache that kept a -0 the walk makes 0 would turn a 180-degree angle around.
      const char* how = leafOnly ? ", the leaf read alone" : "";
      EXPECT_EQ(Bits(leaf.Position()), Bits(fresh.Position())) << change.what << how;
      EXPECT_EQ(Bits(leaf.Rotation()), Bits(fresh.Rotation())) << change.what << how;
      EXPECT_EQ(Bits(leaf.WorldScale()), Bits(fresh.WorldScale())) << change.what << how;
      if (leafOnly) continue;  // reading what lies between would keep it from staying stale
      auto& freshMiddle = Afresh(world, middle);
      EXPECT_EQ(Bits(middle.Position()), Bits(freshMiddle.Position())) << change.what << ", middle";
      EXPECT_EQ(Bits(middle.Rotation()), Bits(freshMiddle.Rotation())) << change.what << ", middle";
    }
}

// A child below a turned parent whose world transform is cached: a root's is never cached.
ll::GameObject& CachedElsewhere(ll::World& world) {
  auto& elsewhere = world.CreateObject("elsewhere");
  // Turned, so that the world values cached for the child differ from its local ones and stale
  // ones would be noticed.
  elsewhere.SetLocalRotation(ll::Quat::FromZDegrees(-60));
  auto& child = world.CreateObject("child", &elsewhere);
  child.SetLocalPosition({2, 1, 0});
  (void)child.Position(), (void)child.Rotation();
  return child;
}

// A leaf counts every part stale in all its children while it has none; a child that joins it must
// follow it from then on, however it joined.
TEST(Transform, AChildJoiningALeafThatMovedFollowsItsNextMove) {
  struct Join {
    const char* how;
    // The lambdas below spell out their return type, because a deduced one would drop the
    // reference.
    std::function<ll::GameObject&(ll::World&, ll::GameObject& leaf)> join;
  };
  const std::vector<Join> joins = {
      {"created below it", [](ll::World& w, ll::GameObject& leaf) -> ll::GameObject& { return w.CreateObject("child", &leaf); }},
      {"moved below it, keeping where it is", [](ll::World& w, ll::GameObject& leaf) -> ll::GameObject& {
         auto& child = CachedElsewhere(w);
         child.SetParent(&leaf);
         return child;
       }},
      {"moved below it as it stands", [](ll::World& w, ll::GameObject& leaf) -> ll::GameObject& {
         auto& child = CachedElsewhere(w);
         // Keeps the local values, so the world transform changes with the move and the cached one
         // is wrong from this moment.
         child.SetParent(&leaf, false);
         return child;
       }},
  };
  for (const auto& j : joins) {
    ll::World world;
    auto& top = world.CreateObject("top");
    auto& leaf = world.CreateObject("leaf", &top);
    (void)leaf.Position();
    // The leaf was read just before, so this makes its cached transform stale at a time when there
    // is no child to tell.
    leaf.SetLocalPosition({1, 0, 0});  // while it has no child
    leaf.SetLocalRotation(ll::Quat::FromZDegrees(30));
    auto& child = j.join(world, leaf);
    (void)child.Position(), (void)child.Rotation();
    // The child was read after it joined, so its cache is filled again; now both the leaf and the
    // object above it change, and the child has to notice.
    leaf.SetLocalPosition({-3, 2, 0});
    top.SetLocalRotation(ll::Quat::FromZDegrees(45));
    auto& fresh = Afresh(world, child);
    EXPECT_EQ(Bits(child.Position()), Bits(fresh.Position())) << j.how;
    EXPECT_EQ(Bits(child.Rotation()), Bits(fresh.Rotation())) << j.how;
  }
}

TEST(Transform, SlerpFollowsTheShorterArc) {
  struct Case {
    float from, to, t, expected;
  };
  // From 170 to -170 the short way is 20 degrees through 180, not 340 through 0. A t of 2 counts
  // as 1 and stops at 90.
  for (auto c : {Case{0, 90, 0.5f, 45}, Case{0, 90, 0, 0}, Case{0, 90, 1, 90}, Case{170, -170, 0.5f, 180},
                 Case{10, 10, 0.3f, 10}, Case{0, 90, 2, 90}}) {
    float got = ll::Quat::Slerp(ll::Quat::FromZDegrees(c.from), ll::Quat::FromZDegrees(c.to), c.t).ZDegrees();
    // Angles are compared on the circle: 180 and -180 are 360 apart, which leaves 0. A remainder
    // just under 360 is also close, so the line below takes the smaller way round.
    float diff = std::fmod(std::fabs(got - c.expected), 360.f);
    EXPECT_NEAR(std::min(diff, 360 - diff), 0, 1e-3) << c.from << " -> " << c.to << " at " << c.t;
  }
}

}  // namespace
