#pragma once
#include "platform/content/Codec.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Rect.h"

namespace ll {

class Renderer;

/// A rectangle in fractions of the canvas: x, y from the bottom left, then width and height.
struct NormalizedRect {
  float x = 0, y = 0, width = 1, height = 1;
};

/// Authored as [x, y, width, height].
template <>
struct Codec<NormalizedRect> {
  static void Read(const nlohmann::json& j, NormalizedRect& out, LoadContext& ctx) {
    detail::ReadFloats(j, &out.x, 4, 4, ctx);
  }
};

/// An orthographic camera looking down -z at its object's position; it fills its viewport with
/// the background colour and the world sprites it sees.
class Camera : public Component {
 public:
  float orthographicSize = 5;  // half the viewport's height, in world units
  NormalizedRect viewport;
  Color backgroundColor{0, 0, 0, 1};

  static void Describe(Fields<Camera>& f) {
    LL_FIELD(f, orthographicSize);
    LL_FIELD(f, viewport);
    LL_FIELD(f, backgroundColor);
  }

  Camera() = default;
  /// Leaves the renderer's cameras.
  ~Camera() override;
  /// Joins the renderer's cameras, which draw in creation order.
  void Awake() override;

  /// The viewport in canvas pixels.
  Rect PixelViewport() const;
  /// Canvas pixels per world unit.
  float PixelsPerUnit() const;
  /// A world point in canvas pixels; z is the point's z relative to the camera's.
  Vec3 WorldToScreen(Vec3 world) const;
  /// The inverse of WorldToScreen.
  Vec3 ScreenToWorld(Vec3 screen) const;

 private:
  Renderer* renderer_ = nullptr;
};

}  // namespace ll
