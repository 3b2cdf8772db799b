// What animation tracks do to their object and its visuals between and at their keys.
#include <gtest/gtest.h>

#include "tests/anim/AnimFixtures.h"

namespace {

using animtest::AnimationFile;
using animtest::Lamp;
using animtest::Stage;

const char* kWave = R"([
  {"name": "Wave", "length": 1, "next": "Still", "tracks": {
     "offset": [{"time": 0, "value": [0, 0]}, {"time": 0.5, "value": [4, -2]}, {"time": 1, "value": [4, 2]}],
     "rotation": [{"time": 0, "value": 0}, {"time": 1, "value": 90}],
     "scale": [{"time": 0.25, "value": [1, 1]}, {"time": 0.75, "value": [2, 0.5]}],
     "alpha": [{"time": 0, "value": 1}, {"time": 1, "value": 0}],
     "sprites": [{"time": 0, "sprite": "sprites/a"}, {"time": 0.5, "sprite": "sprites/b"}]}},
  {"name": "Still", "length": 1, "loop": true},
  {"name": "Slide", "length": 1, "loop": true, "tracks": {
     "offset": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [8, 0]}]}}])";

// The animated object is placed, turned and scaled by its template: tracks work on top of that.
const char* kPlacedUnit = R"({"kind": "Template", "name": "Unit", "position": [10, 20], "rotation": 30,
  "scale": [2, 2], "components": [{"type": "Animator", "controller": "anims/A"}, {"type": "Lamp"}]})";

// Sprites a and b are loaded as separate blank objects, told apart by address alone.
std::map<std::string, std::string> Files() {
  return {{"anims/A.json", AnimationFile(kWave)},
          {"templates/Unit.json", kPlacedUnit},
          {"sprites/a.json", R"({"kind": "TestSprite"})"},
          {"sprites/b.json", R"({"kind": "TestSprite"})"}};
}

TEST(AnimatorTracks, InterpolateBetweenKeysAndStepSprites) {
  struct Sample {
    int frame;  // 8 frames a second through a 1 s state
    ll::Vec2 position, scale;
    float degrees, alpha;
    const char* sprite;
  };
  // Offset and rotation are added to the template's values, and scale multiplies them. At time 0.5
  // Wave gives offset [4, -2], rotation 45 and scale [1.5, 0.75], half way between its two keys;
  // over position [10, 20], rotation 30 and scale [2, 2] that makes [14, 18], 75 and [3, 1.5]. The
  // offset is neither turned nor scaled by the object's own rotation and scale.
  const Sample samples[] = {
      {0, {10, 20}, {2, 2}, 30, 1, "sprites/a"},         // as spawned
      {2, {12, 19}, {2, 2}, 52.5f, 0.75f, "sprites/a"},  // before the first scale key: held
      {4, {14, 18}, {3, 1.5f}, 75, 0.5f, "sprites/b"},
      {6, {14, 20}, {4, 1}, 97.5f, 0.25f, "sprites/b"},  // after the last scale key: held
      {8, {14, 22}, {4, 1}, 120, 0, "sprites/b"},        // the end, then "Still" leaves it there
      {12, {14, 22}, {4, 1}, 120, 0, "sprites/b"},
  };
  Stage stage(Files());
  ASSERT_EQ(stage.Errors(), "");
  auto& unit = stage.Spawn();
  // Lamp starts with alpha -1 and no sprite, so the sample at frame 0 shows that spawning already
  // applies the pose at time 0.
  auto* lamp = unit.GetComponent<Lamp>();
  int frame = 0;
  for (auto& s : samples) {
    // Samples hold frame counts since the spawn and must be in rising order; the stage steps only
    // the difference, so from 8 to 12 it runs 4 frames.
    stage.Frames(s.frame - frame);
    frame = s.frame;
    EXPECT_NEAR(unit.LocalPosition().x, s.position.x, 1e-4) << "frame " << s.frame;
    EXPECT_NEAR(unit.LocalPosition().y, s.position.y, 1e-4) << "frame " << s.frame;
    EXPECT_NEAR(unit.LocalScale().x, s.scale.x, 1e-4) << "frame " << s.frame;
    EXPECT_NEAR(unit.LocalScale().y, s.scale.y, 1e-4) << "frame " << s.frame;
    EXPECT_NEAR(unit.LocalRotation().ZDegrees(), s.degrees, 1e-3) << "frame " << s.frame;
    EXPECT_NEAR(lamp->alpha, s.alpha, 1e-5) << "frame " << s.frame;
    EXPECT_EQ(lamp->sprite, stage.db->Get<ll::Sprite>(s.sprite)) << "frame " << s.frame;
  }
  // Still has no tracks, so the samples at frames 8 and 12 agree: what Wave last set remains.
  EXPECT_EQ(unit.GetComponent<ll::Animator>()->CurrentState(), "Still");
}

TEST(AnimatorTracks, LoopingTracksFollowTheCurrentLoop) {
  Stage stage(Files());
  ASSERT_EQ(stage.Errors(), "");
  auto& unit = stage.Spawn();
  unit.GetComponent<ll::Animator>()->Play("Slide");
  // 10 frames of 1/8 give 1.25; tracks use the 0.25 left after the whole loop, so the offset is 8
  // * 0.25 = 2 on top of 10.
  stage.Frames(10);  // a quarter into the second loop
  EXPECT_NEAR(unit.LocalPosition().x, 12, 1e-4);
}

TEST(AnimatorTracks, AStateWithoutTracksLeavesTheObjectAlone) {
  Stage stage(Files());
  ASSERT_EQ(stage.Errors(), "");
  auto& unit = stage.Spawn();
  unit.GetComponent<ll::Animator>()->Play("Still");
  // Set after Play, so only the frames that follow could change these values.
  unit.SetLocalPosition({-5, -5, 0});
  unit.GetComponent<Lamp>()->alpha = 0.3f;
  stage.Frames(3);
  EXPECT_EQ(unit.LocalPosition(), (ll::Vec3{-5, -5, 0}));
  EXPECT_FLOAT_EQ(unit.GetComponent<Lamp>()->alpha, 0.3f);
}

}  // namespace
