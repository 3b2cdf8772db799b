// The orthographic camera's conversions between world units and canvas pixels.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/render/Camera.h"

namespace {

// An empty viewport in a case means the default, the whole canvas.
struct CameraCase {
  const char* what;
  ll::Vec3 eye;
  float orthographicSize;
  ll::NormalizedRect viewport;
  ll::Vec3 world;
  ll::Vec2 screen;  // canvas pixels, y up
};

// The canvas is 1080 by 1920. In the last case the viewport is 480 pixels high for 4.8 units,
// again 100 pixels per unit, and its centre is (540, 1200). The point lies (0.5, -0.5) from the
// eye, which gives (590, 1150).
const std::vector<CameraCase>& Cases() {
  // 1920 pixels high and a half height of 9.6 units make 100 pixels per unit.
  static const std::vector<CameraCase> cases = {
      {"origin is the canvas centre", {0, 0, -10}, 9.6f, {}, {0, 0, 0}, {540, 960}},
      {"a unit is 100 pixels", {0, 0, -10}, 9.6f, {}, {2, -3, 0}, {740, 660}},
      {"the camera's position is the centre", {5, 1, -10}, 9.6f, {}, {5, 2, 0}, {540, 1060}},
      {"a larger size zooms out", {0, 0, -10}, 19.2f, {}, {2, 2, 0}, {640, 1060}},
      {"bottom half viewport", {0, 0, -10}, 4.8f, {0, 0, 1, 0.5f}, {0, 0, 0}, {540, 480}},
      {"bottom half keeps its own scale", {0, 0, -10}, 4.8f, {0, 0, 1, 0.5f}, {1, 1, 0}, {640, 580}},
      {"right half viewport", {0, 0, -10}, 9.6f, {0.5f, 0, 0.5f, 1}, {-1, 0, 0}, {710, 960}},
      {"offset quarter viewport", {1, 1, -10}, 2.4f, {0.25f, 0.5f, 0.5f, 0.25f}, {1.5f, 0.5f, 0}, {590, 1150}},
  };
  return cases;
}

TEST(RenderCamera, WorldToScreenAndBack) {
  for (auto& c : Cases()) {
    ll::World world;
    auto& object = world.CreateObject("Camera");
    object.SetPosition(c.eye);
    auto& camera = object.AddComponent<ll::Camera>();
    camera.orthographicSize = c.orthographicSize;
    camera.viewport = c.viewport;

    ll::Vec3 screen = camera.WorldToScreen(c.world);
    EXPECT_NEAR(screen.x, c.screen.x, 1e-3) << c.what;
    EXPECT_NEAR(screen.y, c.screen.y, 1e-3) << c.what;
    // The screen point goes back in with the z it was given, which is how the world z can be
    // recovered; x and y alone could not tell it. The eye sits at z -10, so a conversion that
    // ignored depth or the camera's own z would fail here.
    ll::Vec3 back = camera.ScreenToWorld(screen);
    EXPECT_NEAR(back.x, c.world.x, 1e-4) << c.what;
    EXPECT_NEAR(back.y, c.world.y, 1e-4) << c.what;
    EXPECT_NEAR(back.z, c.world.z, 1e-4) << c.what;
  }
}

}  // namespace
