/*
 * Converts between world units and canvas pixels. Both directions start from the viewport's pixel
 * rectangle: its centre matches the object's position, and its height over twice orthographicSize
 * gives the scale. The object's rotation plays no part.
 */
#include "platform/render/Camera.h"

#include "platform/core/Canvas.h"
#include "platform/core/World.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"

namespace ll {

Camera::~Camera() {
  if (renderer_) renderer_->Remove(*this);
}

void Camera::Awake() {
  renderer_ = &GetWorld().Get<Renderer>();
  renderer_->Add(*this);
  screen_ = &GetWorld().Get<Screen>();
}

Rect Camera::PixelViewport() const {
  const NormalizedRect area = screen_ ? screen_->CanvasArea() : NormalizedRect{};
  // With an area of x 0.25 and width 0.5, a viewport of x 0 and width 1 starts half a canvas width
  // left of the canvas and spans two.
  Vec2 corner{(viewport.x - area.x) / area.width * kCanvasWidth, (viewport.y - area.y) / area.height * kCanvasHeight};
  Vec2 size{viewport.width / area.width * kCanvasWidth, viewport.height / area.height * kCanvasHeight};
  return {corner, corner + size};
}

float Camera::PixelsPerUnit() const {
  return orthographicSize > 0 ? PixelViewport().Height() / (2 * orthographicSize) : 0;
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
  Vec2 centre = PixelViewport().Center();
  Vec3 eye = Object().Position();
  float scale = PixelsPerUnit();
  return {centre.x + (world.x - eye.x) * scale, centre.y + (world.y - eye.y) * scale, world.z - eye.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
  Vec2 centre = PixelViewport().Center();
  Vec3 eye = Object().Position();
  float scale = PixelsPerUnit();
  // Scale 0, as from a non-positive orthographicSize, cannot be divided by, so every point maps to
  // the camera's position.
  if (scale == 0) return eye;
  return {eye.x + (screen.x - centre.x) / scale, eye.y + (screen.y - centre.y) / scale, eye.z + screen.z};
}

}  // namespace ll
