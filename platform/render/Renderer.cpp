#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldPass.h"

namespace ll {

Renderer::Renderer(World& world) : world_(world) {}

Renderer::~Renderer() = default;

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
    Draw(*painter_);
    return {};
  }
  Painter painter(target.Target(), fonts_);
  if (!painter.Problem().empty()) return painter.Problem();
  Draw(painter);
  return {};
}

void Renderer::RunPhase(const FrameTime&) {
  if (!backend_) return;
  backend_->ShowCanvasIn(world_.Get<Screen>().CanvasArea());  // as this frame's game left the screen
  Draw(*painter_);
  backend_->Present();
}

void Renderer::Draw(Painter& painter) {
  const auto& sprites = sprites_.Compacted();
  drawOrder_.clear();
  for (std::size_t i = 0; i < sprites.size(); ++i)
    if (sprites[i]->Object().ActiveInHierarchy()) drawOrder_.emplace_back(sprites[i]->sortingOrder, i);
  std::sort(drawOrder_.begin(), drawOrder_.end());  // the index breaks ties in creation order

  painter.Clear({0, 0, 0, 1});  // what no camera covers stays black
  for (auto* camera : cameras_.Compacted())
    if (camera->Object().ActiveInHierarchy())
      DrawCameraView(painter, *camera, sprites, drawOrder_, particles_.Compacted());
  interface_.Draw(painter, world_);
  painter.EndFrame();
}

}  // namespace ll
