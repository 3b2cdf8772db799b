// The target positions: their rows over the field's top line, their indicators and the flick that
// blinks faster and faster.
#include <gtest/gtest.h>

#include "tests/boss/BossFixture.h"

namespace boss_test {
namespace {

class Targets : public BossWorld {
 protected:
  void SetUp() override {
    Load({});
    Run(1);
  }
  AttackPosition& Set() const { return Only<AttackPosition>(); }
  TargetPosition& Position(int index) const { return *Set().GetTargetPosition(index); }
  ll::SpriteRenderer& Gizmo(int index, RangeShape shape) const {
    return *Position(index).gizmoObjects[static_cast<std::size_t>(shape)];
  }
};

TEST_F(Targets, StandOnTheRowOfTheTopLineAtTheirBasesXAndZ) {
  TargetPosition& p = Position(2);
  p.Object().SetPosition({4, 7, 0.5f});
  Set().Init();
  EXPECT_EQ(p.initPos, (ll::Vec3{4, 7, 0.5f}));
  struct Case {
    int top;
    float y;
  };
  // fieldY is 3, 2, 1; past the last row (a fallen field) the last row stands.
  for (const Case& c : std::vector<Case>{{0, 3}, {1, 2}, {2, 1}, {3, 1}, {7, 1}, {-1, 3}})
    EXPECT_EQ(p.GetPosition(c.top), (ll::Vec3{4, c.y, 0.5f})) << c.top;
  Set().SetTop(2);
  EXPECT_EQ(p.Object().Position(), (ll::Vec3{4, 7, 0.5f}));  // nothing moves until it is placed
  p.UpdateNowTop();
  EXPECT_EQ(p.Object().Position(), (ll::Vec3{4, 1, 0.5f}));
  Set().Init();  // a stage start: back to the top line 0, from wherever it stands now
  EXPECT_EQ(p.nowTop, 0);
  EXPECT_EQ(p.initPos, (ll::Vec3{4, 1, 0.5f}));
}

TEST_F(Targets, AnIndexOutsideTheSetIsLoggedAndGivesNone) {
  EXPECT_EQ(Set().GetTargetPosition(3), nullptr);
  EXPECT_EQ(Set().GetTargetPosition(-1), nullptr);
  EXPECT_EQ(errorLines, (std::vector<std::string>{"AttackPosition.GetTargetPosition() : index 3 is not exist",
                                                  "AttackPosition.GetTargetPosition() : index -1 is not exist"}));
}

TEST_F(Targets, AnIndicatorShowsSteadyAtItsScaleAndLeavesTheOtherOneAlone) {
  EXPECT_FALSE(Gizmo(0, RangeShape::Circle).Object().ActiveSelf());  // hidden from the first frame
  Position(0).OnGizmo(RangeShape::Rect, {3, 1.5f, 0});
  ll::SpriteRenderer& rect = Gizmo(0, RangeShape::Rect);
  EXPECT_TRUE(rect.Object().ActiveSelf());
  EXPECT_EQ(rect.Object().LocalScale(), (ll::Vec3{3, 1.5f, 0}));
  EXPECT_EQ(rect.color, (ll::Color{0, 0, 1, 0.3f}));
  Position(0).OnGizmo(RangeShape::Circle, {2, 2, 0});
  EXPECT_TRUE(rect.Object().ActiveSelf());  // a drawing with the other shape leaves it shown
  EXPECT_TRUE(Gizmo(0, RangeShape::Circle).Object().ActiveSelf());
  Position(0).OffAllGizmo();
  EXPECT_FALSE(rect.Object().ActiveSelf());
  EXPECT_FALSE(Gizmo(0, RangeShape::Circle).Object().ActiveSelf());
}

TEST_F(Targets, AShapeWithoutAnIndicatorIsLoggedAndDrawsNothing) {
  Position(1).gizmoObjects.resize(1);
  Position(1).OnGizmo(RangeShape::Rect, {1, 1, 0});
  Position(1).Flick();
  Run(2);
  EXPECT_EQ(errorLines, std::vector<std::string>(2, "Targets/T1: TargetPosition has no indicator for rangeShape Rect"));
}

TEST_F(Targets, TheFlickBlinksInShrinkingHalvesThenEveryFrame) {
  constexpr double kTick = 0.001;  // fine steps, so that each half is measured to the millisecond
  Position(0).OnGizmo(RangeShape::Circle, {1, 1, 0});
  Position(0).Flick();
  ll::SpriteRenderer& circle = Gizmo(0, RangeShape::Circle);
  EXPECT_FLOAT_EQ(circle.color.a, 0.5f);  // the first bright half begins at once
  std::vector<double> halves;
  double since = world->Time().scaledTime;
  float alpha = circle.color.a;
  while (halves.size() < 16) {
    world->Step(kTick);
    if (circle.color.a == alpha) continue;
    alpha = circle.color.a;
    halves.push_back(world->Time().scaledTime - since);
    since = world->Time().scaledTime;
  }
  const double expected[] = {0.15, 0.15, 0.128, 0.128, 0.106, 0.106, 0.084, 0.084, 0.062, 0.062, 0.04, 0.04, 0.018, 0.018};
  for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_NEAR(halves[i], expected[i], 0.0015) << i;
  EXPECT_NEAR(halves[14], kTick, 1e-9);  // every wait now lasts until the next frame
  EXPECT_NEAR(halves[15], kTick, 1e-9);
}

TEST_F(Targets, FlickingStartsOncePerDrawingAndADrawingStopsIt) {
  TargetPosition& p = Position(0);
  p.OnGizmo(RangeShape::Circle, {1, 1, 0});
  std::size_t before = world->RunningRoutines();
  for (int i = 0; i < 5; ++i) p.Flick();  // as the last second of a charge calls it every step
  EXPECT_EQ(world->RunningRoutines(), before + 1);
  RunFor(0.05);
  p.OnGizmo(RangeShape::Circle, {1, 1, 0});
  EXPECT_FALSE(p.startFlicking);
  RunFor(1);
  EXPECT_FLOAT_EQ(Gizmo(0, RangeShape::Circle).color.a, 0.3f);  // steady again
  EXPECT_EQ(world->RunningRoutines(), before);
}

TEST_F(Targets, HidingTheIndicatorEndsTheFlickAtItsNextCheck) {
  TargetPosition& p = Position(0);
  p.OnGizmo(RangeShape::Circle, {1, 1, 0});
  std::size_t before = world->RunningRoutines();
  p.Flick();
  p.OffAllGizmo();
  RunFor(0.2);  // the bright half ends, the dim half is set, then the check ends it
  EXPECT_FLOAT_EQ(Gizmo(0, RangeShape::Circle).color.a, 0.1f);
  RunFor(0.2);
  EXPECT_EQ(world->RunningRoutines(), before);
  EXPECT_TRUE(p.startFlicking);  // until the next drawing
}

}  // namespace
}  // namespace boss_test
