#pragma once
#include <filesystem>
#include <string>

#include "platform/render/RenderBackend.h"

struct SDL_Surface;

namespace ll {

/// A software renderer drawing on a canvas-sized surface in memory; needs no display.
class OffscreenBackend : public RenderBackend {
 public:
  OffscreenBackend();
  ~OffscreenBackend() override;
  OffscreenBackend(const OffscreenBackend&) = delete;
  OffscreenBackend& operator=(const OffscreenBackend&) = delete;

  /// Empty when the back end is ready; else why it is not.
  const std::string& Problem() const { return problem_; }
  SDL_Renderer* Target() override { return renderer_; }
  void Present() override {}
  bool IsCanvasOnly() const override { return true; }
  /// Writes the last frame as a PNG; false (with Problem() set) when it cannot.
  bool SavePng(const std::filesystem::path& file);

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::string problem_;
};

}  // namespace ll
