#include "platform/render/WorldPass.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace ll {

namespace {

// A sprite may be turned, so the test uses the circle around it; off-screen sprites are never
// rasterised, which matters when a camera looks at a small part of a large field.
bool MayShow(Vec2 centre, float width, float height, const Rect& view) {
  float reach = std::hypot(width, height) / 2;
  return centre.x + reach >= view.min.x && centre.x - reach <= view.max.x && centre.y + reach >= view.min.y &&
         centre.y - reach <= view.max.y;
}

// Where a sprite lands on the screen, and how; `shows` is false for one that cannot be seen.
struct Placement {
  bool shows = false;
  Rect rect;
  float degrees = 0;
  bool flipX = false, flipY = false;
};

Placement Place(const Camera& camera, const Rect& view, const SpriteRenderer& drawn) {
  std::optional<Rect> rect = DrawnRect(camera, drawn);
  if (!rect || !MayShow(rect->Center(), rect->Width(), rect->Height(), view)) return {};
  const GameObject& object = drawn.Object();
  Vec3 scale = object.WorldScale();
  return {true, *rect, object.Rotation().ZDegrees(), scale.x < 0, scale.y < 0};
}

void DrawSprite(Painter& painter, const SpriteRenderer& drawn, const Placement& at) {
  if (at.shows) painter.DrawSprite(*drawn.sprite, at.rect, drawn.DrawnColor(), at.degrees, at.flipX, at.flipY);
}

void DrawParticles(Painter& painter, const Camera& camera, const Rect& view, const ParticleSystem& system) {
  float size = system.size * camera.PixelsPerUnit();
  const Sprite& sprite = system.DrawnSprite();
  for (auto& particle : system.Particles()) {
    Vec3 centre = camera.WorldToScreen(particle.position);
    if (!MayShow(centre.XY(), size, size, view)) continue;
    Vec2 half{size / 2, size / 2};
    painter.DrawSprite(sprite, {centre.XY() - half, centre.XY() + half}, system.ColorOf(particle));
  }
}

}  // namespace

std::optional<Rect> DrawnRect(const Camera& camera, const SpriteRenderer& drawn) {
  if (!drawn.sprite) return std::nullopt;
  const GameObject& object = drawn.Object();
  Vec3 scale = object.WorldScale();
  Vec2 size = drawn.BaseSize();
  float pixels = camera.PixelsPerUnit();
  Vec2 half{size.x * std::abs(scale.x) * pixels / 2, size.y * std::abs(scale.y) * pixels / 2};
  Vec2 centre = camera.WorldToScreen(object.Position()).XY();
  return Rect{centre - half, centre + half};
}

void DrawCameraView(Painter& painter, const Camera& camera, const std::vector<SpriteRenderer*>& sprites,
                    const std::vector<std::pair<int, std::size_t>>& order, const std::vector<ParticleSystem*>& particles) {
  Rect view = camera.PixelViewport();
  painter.Clip(&view);
  // What an opaque sprite over the whole view hides (the background, sprites below it) is not
  // drawn: a battlefield picture under everything would otherwise cost a full blended copy more.
  std::size_t first = order.size();
  for (std::size_t i = order.size(); i-- > 0;) {
    const SpriteRenderer& drawn = *sprites[order[i].second];
    Placement at = Place(camera, view, drawn);
    if (at.shows && painter.Covers(*drawn.sprite, at.rect, drawn.DrawnColor(), at.degrees, view)) {
      first = i;
      break;
    }
  }
  if (first == order.size()) {
    Color background = camera.backgroundColor;
    background.a = 1;
    painter.FillRect(view, background);
    first = 0;
  }
  for (std::size_t i = first; i < order.size(); ++i) {
    const SpriteRenderer& drawn = *sprites[order[i].second];
    DrawSprite(painter, drawn, Place(camera, view, drawn));
  }
  for (auto* system : particles)
    if (system->Object().ActiveInHierarchy()) DrawParticles(painter, camera, view, *system);
  painter.Clip(nullptr);
}

}  // namespace ll
