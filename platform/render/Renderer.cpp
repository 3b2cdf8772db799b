/*
 * Draws the world's registered cameras, sprites and particles, then the interface and an optional
 * notice, through a Painter bound to one back end. Attach sets up the painter that keeps its
 * textures between frames; RunPhase uses it for each frame, while DrawOnce can also serve another
 * target. Both end in Draw, which sorts the sprites once and shares that order among the cameras.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/core/Canvas.h"
#include "platform/core/World.h"
#include "platform/content/ContentDb.h"
#include "platform/render/Camera.h"
#include "platform/render/NoticeOverlay.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldPass.h"
#include "platform/sprite/Sprite.h"

namespace ll {

Renderer::Renderer(World& world) : world_(world) {}

Renderer::~Renderer() = default;

// Sets both members only on success, so a non-null backend_ implies a painter_, which RunPhase and
// DrawOnce rely on. After a failure the earlier back end is detached too.
std::string Renderer::Attach(RenderBackend* backend) {
  painter_.reset();
  backend_ = nullptr;
  if (!backend) return {};
  auto painter = std::make_unique<Painter>(backend->Target(), fonts_);
  if (!painter->Problem().empty()) return painter->Problem();
  painter_ = std::move(painter);
  backend_ = backend;
  return {};
}

std::string Renderer::DrawOnce(RenderBackend& target) {
  if (&target == backend_) {
    Draw(*painter_, target.IsCanvasOnly());
    return {};
  }
  // Textures belong to one SDL renderer, so another target gets its own painter, gone on return.
  Painter painter(target.Target(), fonts_);
  if (!painter.Problem().empty()) return painter.Problem();
  Draw(painter, target.IsCanvasOnly());
  return {};
}

void Renderer::RunPhase(const FrameTime&) {
  if (!backend_) return;
  backend_->ShowCanvasIn(world_.Get<Screen>().CanvasArea());  // as this frame's game left the screen
  Draw(*painter_, backend_->IsCanvasOnly());
  backend_->Present();
}

void Renderer::ReplaceContent(const ContentDb* old, const ContentDb& next) {
  if (!painter_) return;
  std::unordered_map<const Sprite*, const Sprite*> twins;
  // Without old content the map stays empty, and KeepSprites then drops the textures of every
  // sprite.
  if (old)
    for (const AssetEntry* entry : old->AllOf<Sprite>()) {
      auto* was = static_cast<const Sprite*>(entry->value.get());
      if (auto* now = next.Get<Sprite>(entry->id); now && now->DrawsAs(*was)) twins[was] = now;
    }
  painter_->KeepSprites(twins);
}

namespace {
bool CoversTheCanvas(const Camera& camera) {
  Rect view = camera.PixelViewport();
  return view.min.x <= 0 && view.min.y <= 0 && view.max.x >= kCanvasWidth && view.max.y >= kCanvasHeight;
}
}  // namespace

void Renderer::Draw(Painter& painter, bool canvasOnly) {
  const auto& sprites = sprites_.Compacted();
  drawOrder_.clear();
  for (std::size_t i = 0; i < sprites.size(); ++i)
    if (sprites[i]->Object().ActiveInHierarchy()) drawOrder_.emplace_back(sprites[i]->sortingOrder, i);
  // Orders 5, 0, 5 at indexes 0, 1, 2 sort to (0,1), (5,0), (5,2).
  std::sort(drawOrder_.begin(), drawOrder_.end());  // the index breaks ties in creation order

  // What no camera covers stays black; a camera's opaque background over the whole canvas leaves
  // nothing of the clear to see.
  const auto& cameras = cameras_.Compacted();
  bool covered = canvasOnly && std::any_of(cameras.begin(), cameras.end(), [](const Camera* c) {
    return c->Object().ActiveInHierarchy() && CoversTheCanvas(*c);
  });
  if (!covered) painter.Clear({0, 0, 0, 1});
  for (auto* camera : cameras)
    if (camera->Object().ActiveInHierarchy())
      DrawCameraView(painter, *camera, sprites, drawOrder_, particles_.Compacted());
  interface_.Draw(painter, world_);
  if (!notice_.empty()) DrawNotice(painter, notice_);
  // Must follow the last drawing, the notice included, or textures still needed would count as
  // unused.
  painter.EndFrame();
}

}  // namespace ll
