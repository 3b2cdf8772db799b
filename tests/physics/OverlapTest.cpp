// Circle and box overlap queries: exact, in creation order, blind to inactive and destroyed colliders.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/content/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsTypes.h"

namespace {

using ll::BroadPhaseKind;
using ll::CircleCollider;

// Both search methods must give identical answers, so the query tests below run once for each of
// them.
const BroadPhaseKind kBoth[] = {BroadPhaseKind::Scan, BroadPhaseKind::Grid};
const char* Name(BroadPhaseKind kind) { return kind == BroadPhaseKind::Scan ? "scan" : "grid"; }

// The position is local to the parent, if there is one. Radius and position are set after the
// object exists, and several tests query straight away without a sync, so a new collider must be
// found with these values and not with its defaults.
CircleCollider& AddCircle(ll::World& world, ll::Vec2 at, float radius, ll::GameObject* parent = nullptr) {
  auto& object = world.CreateObject("c", parent);
  object.SetLocalPosition({at.x, at.y, 0});
  auto& collider = object.AddComponent<CircleCollider>();
  collider.radius = radius;
  return collider;
}

// The answer worked out the slow way: every collider, in creation order, tested on its own.
std::vector<CircleCollider*> ReferenceCircle(const std::vector<CircleCollider*>& all, ll::Vec2 c, float r) {
  std::vector<CircleCollider*> hits;
  for (auto* collider : all) {
    if (!collider->Object().ActiveInHierarchy()) continue;
    ll::Vec2 d = collider->WorldCenter() - c;
    // Distance and reach are compared as squares, which needs no square root, and in double, where
    // the product of two floats is exact. The comparison includes equality, so circles that just
    // touch count as overlapping.
    double reach = static_cast<double>(collider->WorldRadius()) + r;
    if (static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y <= reach * reach) hits.push_back(collider);
  }
  return hits;
}

// Clamping the circle's centre to the box gives the box's nearest point, and the circle hits if
// that point is within its radius. For a box from -1 to 1 and a centre at (1.75, 2) the nearest
// point is (1, 1), the gap is (0.75, 1) and the distance 1.25. A centre inside the box is its own
// nearest point, at distance 0. The size is the full extent and must not be negative, since
// std::clamp needs its lower bound first.
std::vector<CircleCollider*> ReferenceBox(const std::vector<CircleCollider*>& all, ll::Vec2 c, ll::Vec2 size) {
  std::vector<CircleCollider*> hits;
  for (auto* collider : all) {
    if (!collider->Object().ActiveInHierarchy()) continue;
    ll::Vec2 p = collider->WorldCenter();
    double nearX = std::clamp(p.x, c.x - size.x / 2, c.x + size.x / 2);
    double nearY = std::clamp(p.y, c.y - size.y / 2, c.y + size.y / 2);
    double dx = p.x - nearX, dy = p.y - nearY, r = collider->WorldRadius();
    if (dx * dx + dy * dy <= r * r) hits.push_back(collider);
  }
  return hits;
}

TEST(Overlap, MatchesTheSlowAnswerOnRandomScenes) {
  for (std::uint64_t seed : {1u, 2u, 3u, 17u, 99u, 2024u}) {
    for (BroadPhaseKind kind : kBoth) {
      // Each search method gets a fresh world with the same seed, so a failure message with seed
      // and method is enough to run the scene again.
      ll::World world(seed);
      auto& random = world.GetRandom();
      auto& physics = world.Get<ll::Physics2D>();
      physics.UseBroadPhase(kind);
      // Some colliders hang under scaled, turned parents with offsets; a few are inactive; one is huge.
      auto& squad = world.CreateObject("squad");
      squad.SetLocalPosition({5, -3, 0});
      squad.SetLocalRotation(ll::Quat::FromZDegrees(40));
      // The uneven, mirrored scale makes the collider code take absolute values and pick the
      // larger axis: children's radii grow by 1.5, while their positions are stretched by 1.5 and
      // flipped by -0.75.
      squad.SetLocalScale({1.5f, -0.75f, 1});
      std::vector<CircleCollider*> all;
      int count = random.Range(50, 400);
      for (int i = 0; i < count; ++i) {
        auto& c = AddCircle(world, {random.Range(-40.f, 40.f), random.Range(-60.f, 60.f)}, random.Range(0.f, 2.f),
                            random.Range(0, 4) == 0 ? &squad : nullptr);
        if (random.Range(0, 5) == 0) c.offset = {random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
        if (random.Range(0, 10) == 0) c.Object().SetActive(false);
        all.push_back(&c);
      }
      // The other radii are at most 2. A collider this large reaches far from its centre, so a
      // grid that looked only near the centre's cell would miss it.
      all[static_cast<std::size_t>(count / 2)]->radius = 15;
      std::vector<CircleCollider*> got;
      for (int frame = 0; frame < 3; ++frame) {
        world.Step(1.0 / 60);
        // The move comes after the step, so the sync below is what brings it to the queries. The
        // reference functions read the transforms directly; without the sync the two sides would
        // be comparing different positions.
        for (auto* c : all) c->Object().Translate({random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), 0});
        physics.SyncTransforms();
        for (int q = 0; q < 40; ++q) {
          // Query centres range 10 beyond the area where colliders are placed, so queries at the
          // rim and in empty space are tried too.
          ll::Vec2 at{random.Range(-50.f, 50.f), random.Range(-70.f, 70.f)};
          float radius = random.Range(0.f, 8.f);
          // The same vector serves every query, so a query must replace its contents and not
          // append to them. The comparison covers order as well as membership.
          physics.OverlapCircle(at, radius, got);
          ASSERT_EQ(got, ReferenceCircle(all, at, radius)) << "seed " << seed << " " << Name(kind) << " circle " << q;
          ll::Vec2 size{random.Range(0.f, 20.f), random.Range(0.f, 20.f)};
          physics.OverlapBox(at, size, got);
          ASSERT_EQ(got, ReferenceBox(all, at, size)) << "seed " << seed << " " << Name(kind) << " box " << q;
        }
      }
    }
  }
}

TEST(Overlap, InactiveAndDestroyedCollidersAreLeftOut) {
  for (BroadPhaseKind kind : kBoth) {
    ll::World world;
    auto& physics = world.Get<ll::Physics2D>();
    physics.UseBroadPhase(kind);
    auto& hidden = world.CreateObject("hidden");
    // The child added below is active itself and close enough to be hit; only its inactive parent
    // keeps it out, so queries must look at the whole hierarchy.
    hidden.SetActive(false);
    auto& a = AddCircle(world, {0, 0}, 1);
    AddCircle(world, {0.5f, 0}, 1, &hidden);
    auto& b = AddCircle(world, {1, 0}, 1);
    auto& c = AddCircle(world, {-1, 0}, 1);
    std::vector<CircleCollider*> got;
    physics.OverlapCircle({0, 0}, 0.5f, got);
    EXPECT_EQ(got, (std::vector<CircleCollider*>{&a, &b, &c})) << Name(kind);

    world.Destroy(b.Object());  // gone from queries at once, though removed only at the end of the frame
    // Neither a sync nor a step follows, so switching an object off must count at once, unlike a
    // move or a new radius.
    c.Object().SetActive(false);
    physics.OverlapCircle({0, 0}, 0.5f, got);
    EXPECT_EQ(got, (std::vector<CircleCollider*>{&a})) << Name(kind);
    world.Step(1.0 / 60);
    physics.OverlapBox({0, 0}, {10, 10}, got);
    EXPECT_EQ(got, (std::vector<CircleCollider*>{&a})) << Name(kind);
    // Switching back on also counts at once, and the collider returns to its place by creation,
    // after the first one.
    c.Object().SetActive(true);
    physics.OverlapBox({0, 0}, {10, 10}, got);
    EXPECT_EQ(got, (std::vector<CircleCollider*>{&a, &c})) << Name(kind);
  }
}

TEST(Overlap, ResultsComeInCreationOrderWhereverTheCollidersAre) {
  for (BroadPhaseKind kind : kBoth) {
    ll::World world;
    auto& physics = world.Get<ll::Physics2D>();
    physics.UseBroadPhase(kind);
    std::vector<CircleCollider*> made;
    // 37 and 60 share no factor, so the x values are 0 to 59 with none repeated, in scrambled
    // order: 0, 37, 14, 51 and so on. An answer sorted by place or by grid cell would not match
    // the order of creation.
    for (int i = 0; i < 60; ++i) made.push_back(&AddCircle(world, {static_cast<float>((i * 37) % 60), static_cast<float>(-i)}, 0.5f));
    std::vector<CircleCollider*> got;
    // The box spans -20 to 80 in x and -80 to 20 in y. It holds every collider made here, the
    // later newcomer at (-5, 5) included, so only the order can differ.
    physics.OverlapBox({30, -30}, {100, 100}, got);
    EXPECT_EQ(got, made) << Name(kind);
    world.Destroy(made[10]->Object());
    world.Step(1.0 / 60);
    made.erase(made.begin() + 10);
    physics.OverlapBox({30, -30}, {100, 100}, got);
    EXPECT_EQ(got, made) << Name(kind);
    std::vector<CircleCollider*> kept;
    // Of the 59 left, the 20 at indices 0, 3, 6 up to 57 stay. Removing many at once would expose
    // a removal that fills gaps with the last element, which breaks creation order.
    for (std::size_t i = 0; i < made.size(); ++i)  // two of three leave in one frame: the rest keep their order
      if (i % 3 == 0) kept.push_back(made[i]);
      else world.Destroy(made[i]->Object());
    world.Step(1.0 / 60);
    made = kept;
    made.push_back(&AddCircle(world, {-5, 5}, 0.5f));  // a newcomer comes last, though it lies first
    physics.OverlapBox({30, -30}, {100, 100}, got);
    EXPECT_EQ(got, made) << Name(kind);
  }
}

TEST(Overlap, BoxCornersAndEdgesAreExact) {
  struct Case {
    const char* what;
    ll::Vec2 center;
    float radius;
    bool hits;
  };
  // The box spans -1..1 on both axes; (0.75, 1) from its corner is 1.25 away, exactly in binary.
  const Case cases[] = {
      {"touching the corner", {1.75f, 2}, 1.25f, true},
      {"just short of the corner", {1.75f, 2}, 1.2f, false},  // though its bounds overlap the box
      {"touching an edge", {2.5f, 0.25f}, 1.5f, true},
      {"just short of an edge", {2.5f, 0.25f}, 1.4375f, false},
      {"centre inside", {0.5f, -0.5f}, 0.01f, true},
      {"covering the box", {0, 0}, 10, true},
  };
  for (BroadPhaseKind kind : kBoth)
    for (auto& c : cases) {
      // A new world for each case keeps the earlier circles out of the count.
      ll::World world;
      auto& physics = world.Get<ll::Physics2D>();
      physics.UseBroadPhase(kind);
      AddCircle(world, c.center, c.radius);
      std::vector<CircleCollider*> got;
      physics.OverlapBox({0, 0}, {2, 2}, got);
      EXPECT_EQ(got.size(), c.hits ? 1u : 0u) << c.what << " " << Name(kind);
    }
}

TEST(Overlap, CirclesThatTouchOverlap) {
  struct Case {
    float queryRadius;
    bool hits;
  };
  // The collider sits 5 from the origin (3, 4) with radius 2.
  for (BroadPhaseKind kind : kBoth)
    for (auto c : {Case{3, true}, Case{2.9375f, false}, Case{0, false}, Case{10, true}}) {
      ll::World world;
      auto& physics = world.Get<ll::Physics2D>();
      physics.UseBroadPhase(kind);
      AddCircle(world, {3, 4}, 2);
      std::vector<CircleCollider*> got;
      physics.OverlapCircle({0, 0}, c.queryRadius, got);
      EXPECT_EQ(got.size(), c.hits ? 1u : 0u) << "query radius " << c.queryRadius << " " << Name(kind);
    }
}

// Centre and radius are worked out from the current transforms when asked for: no sync or step
// runs here. Scale applies first, then rotation, then the parent's position.
TEST(Overlap, PlacementFollowsTheObjectAndItsParents) {
  ll::World world;
  auto& parent = world.CreateObject("parent");
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalRotation(ll::Quat::FromZDegrees(90));
  parent.SetLocalScale({2, -3, 1});
  auto& collider = AddCircle(world, {1, 0}, 0.5f, &parent);
  collider.offset = {1, 0};
  // Local (1, 0) plus offset (1, 0), scaled by 2 and turned a quarter: 4 up from the parent.
  EXPECT_NEAR(collider.WorldCenter().x, 10, 1e-5);
  EXPECT_NEAR(collider.WorldCenter().y, 4, 1e-5);
  EXPECT_FLOAT_EQ(collider.WorldRadius(), 1.5f);  // the larger of |2| and |-3|
}

TEST(Overlap, MovesAndNewRadiiShowFromTheNextFrameOrAfterASync) {
  for (BroadPhaseKind kind : kBoth) {
    ll::World world;
    auto& physics = world.Get<ll::Physics2D>();
    physics.UseBroadPhase(kind);
    auto& collider = AddCircle(world, {0, 0}, 1);
    std::vector<CircleCollider*> got;
    // The circles reach 1 + 1 = 2 across a gap of 5. With the radius raised to 4 they reach
    // exactly 5 and touch, but the query sees that only after the sync.
    physics.OverlapCircle({5, 0}, 1, got);
    EXPECT_TRUE(got.empty());
    collider.radius = 4;
    physics.SyncTransforms();
    physics.OverlapCircle({5, 0}, 1, got);
    EXPECT_EQ(got.size(), 1u) << Name(kind);
    collider.Object().SetLocalPosition({-20, 0, 0});
    // Here the step takes the place of an explicit sync. The two queries after it show that the
    // collider left its old place and is found at the new one; the second has radius 0, so it
    // tests a single point.
    world.Step(1.0 / 60);
    physics.OverlapCircle({5, 0}, 1, got);
    EXPECT_TRUE(got.empty()) << Name(kind);
    physics.OverlapCircle({-20, 0}, 0, got);
    EXPECT_EQ(got.size(), 1u) << Name(kind);
  }
}

// The registry is shared by the whole process and other code may have filled it already, so
// registering twice has to be harmless. The field names looked up are the strings under which
// radius and offset are found.
TEST(Overlap, CollidersComeFromContent) {
  auto& registry = ll::TypeRegistry::Global();
  ll::RegisterPhysicsTypes(registry);
  ll::RegisterPhysicsTypes(registry);  // a second call changes nothing
  const ll::TypeInfo* type = registry.FindComponent("CircleCollider");
  ASSERT_NE(type, nullptr);
  EXPECT_TRUE(type->IsA<CircleCollider>());
  EXPECT_NE(type->FindField("radius"), nullptr);
  EXPECT_NE(type->FindField("offset"), nullptr);
}

}  // namespace
