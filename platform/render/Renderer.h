#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/FrameSystem.h"
#include "platform/core/HoleyList.h"
#include "platform/render/Camera.h"
#include "platform/render/InterfacePass.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextTextures.h"

namespace ll {

class World;
class RenderBackend;
class Painter;

/// Draws the frame at its end: each camera's background and world sprites (by sorting order, then
/// creation order), the particles, then the interface on top in hierarchy order.
class Renderer : public FrameSystem {
 public:
  static constexpr FramePhase kPhase = FramePhase::Render;

  explicit Renderer(World& world);
  ~Renderer() override;

  /// Draws every frame from now on through `backend` (nullptr: nothing, as headless runs do).
  /// Returns why it cannot draw (a missing font), empty when it can; on a problem nothing is attached.
  /// Warning: the back end must outlive its use; attach nullptr before destroying it.
  std::string Attach(RenderBackend* backend);
  /// Draws the current state once into `target`; returns why it could not, empty when it did.
  std::string DrawOnce(RenderBackend& target);
  /// The fonts labels use from the next Attach or DrawOnce on.
  void SetFontFiles(FontFiles fonts) { fonts_ = std::move(fonts); }

  /// A notice drawn over everything else, in every frame until it is set empty: what a person
  /// at the screen must read now (content that failed to reload).
  void SetNotice(std::string text) { notice_ = std::move(text); }
  const std::string& Notice() const { return notice_; }

  /// Draws and presents the frame when a back end is attached.
  void RunPhase(const FrameTime&) override;
  /// Textures are kept by sprite: those of a sprite that the next content draws the same (most
  /// of them, after an edit of a number) go on serving it, so its first frame needs no new ones.
  void ReplaceContent(const ContentDb* old, const ContentDb& next) override;

  /// The drawn components announce themselves in their creation step and leave in their
  /// destructor, in O(1) with the order kept.
  void Add(SpriteRenderer& sprite) { sprites_.Add(&sprite); }
  void Remove(SpriteRenderer& sprite) { sprites_.Remove(sprite); }
  void Add(Camera& camera) { cameras_.Add(&camera); }
  void Remove(Camera& camera) { cameras_.Remove(camera); }
  void Add(ParticleSystem& particles) { particles_.Add(&particles); }
  void Remove(ParticleSystem& particles) { particles_.Remove(particles); }

 private:
  /// `canvasOnly`: the target has no letter-box around the canvas (RenderBackend::IsCanvasOnly).
  void Draw(Painter& painter, bool canvasOnly);

  World& world_;
  FontFiles fonts_;
  RenderBackend* backend_ = nullptr;
  std::unique_ptr<Painter> painter_;  // made for backend_, keeps its textures between frames
  // Creation order, closed up as each frame reads them.
  HoleyList<SpriteRenderer, &SpriteRenderer::place_> sprites_;
  HoleyList<Camera, &Camera::place_> cameras_;
  HoleyList<ParticleSystem, &ParticleSystem::place_> particles_;
  std::vector<std::pair<int, std::size_t>> drawOrder_;  // reused every frame
  InterfacePass interface_;
  std::string notice_;
};

}  // namespace ll
