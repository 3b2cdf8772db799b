#include "platform/render/Camera.h"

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
}

CanvasRect Camera::PixelViewport() const {
  return {viewport.x * kCanvasWidth, viewport.y * kCanvasHeight, viewport.width * kCanvasWidth,
          viewport.height * kCanvasHeight};
}

float Camera::PixelsPerUnit() const {
  return orthographicSize > 0 ? PixelViewport().height / (2 * orthographicSize) : 0;
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
  CanvasRect view = PixelViewport();
  Vec3 eye = Object().Position();
  float scale = PixelsPerUnit();
  return {view.x + view.width / 2 + (world.x - eye.x) * scale, view.y + view.height / 2 + (world.y - eye.y) * scale,
          world.z - eye.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
  CanvasRect view = PixelViewport();
  Vec3 eye = Object().Position();
  float scale = PixelsPerUnit();
  if (scale == 0) return eye;
  return {eye.x + (screen.x - view.x - view.width / 2) / scale, eye.y + (screen.y - view.y - view.height / 2) / scale,
          eye.z + screen.z};
}

}  // namespace ll
