#pragma once
#include "platform/content/Codec.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Rect.h"
#include "platform/render/NormalizedRect.h"

namespace ll {

class Renderer;
class Screen;

/// Authored as [x, y, width, height].
template <>
struct Codec<NormalizedRect> {
  static void Read(const nlohmann::json& j, NormalizedRect& out, LoadContext& ctx) {
    detail::ReadFloats(j, &out.x, 4, 4, ctx);
  }
  static Schema Write(SchemaWriter&) { return detail::FloatsSchema(4, 4); }
};

/// An orthographic camera looking down -z at its object's position; it fills its viewport with
/// the background colour and the world sprites it sees.
class Camera : public Component {
 public:
  float orthographicSize = 5;  // half the viewport's height, in world units
  /// The camera's share of the screen. The canvas covers the screen's canvas area, so a camera
  /// whose viewport is that area draws over the whole canvas.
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

  /// The viewport in canvas pixels (beyond the canvas where the viewport is beyond its area).
  Rect PixelViewport() const;
  /// Canvas pixels per world unit.
  float PixelsPerUnit() const;
  /// A world point in canvas pixels; z is the point's z relative to the camera's.
  Vec3 WorldToScreen(Vec3 world) const;
  /// The inverse of WorldToScreen.
  Vec3 ScreenToWorld(Vec3 screen) const;

 private:
  friend class Renderer;
  Renderer* renderer_ = nullptr;
  std::size_t place_ = 0;  // in the renderer's list
  const Screen* screen_ = nullptr;
};

}  // namespace ll
