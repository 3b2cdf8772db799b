// A world-space bar follows its slider: the fill shrinks towards its left edge.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/ui/SliderSpriteFill.h"

namespace {

TEST(UiWorldBar, FillScalesToTheSliderFractionFromTheLeftEdge) {
  ll::World world;
  auto& bar = world.CreateObject("Bar");
  auto& fill = world.CreateObject("Fill", &bar);
  fill.SetLocalPosition({0.1f, 0.2f, 0});
  auto& slider = bar.AddComponent<ll::Slider>();
  auto& shown = bar.AddComponent<ll::SliderSpriteFill>();
  shown.slider = &slider;
  shown.fill = &fill;
  shown.width = 2;
  shown.Awake();  // the fields are set after AddComponent ran it
  struct Case {
    float value, scaleX, x;
  };
  for (auto c : {Case{1, 1, 0.1f}, Case{0.5f, 0.5f, -0.4f}, Case{-3, 0, -0.9f}, Case{0.25f, 0.25f, -0.65f}}) {
    slider.SetValue(c.value);
    world.Step(0.1);
    EXPECT_NEAR(fill.LocalScale().x, c.scaleX, 1e-5) << c.value;
    EXPECT_NEAR(fill.LocalPosition().x, c.x, 1e-5) << c.value;
    EXPECT_NEAR(fill.LocalPosition().y, 0.2f, 1e-5);
  }
}

}  // namespace
