/*
 * Asks for 1080 by 1920 on waking, then compares the screen's pixel size with the last fitted one
 * every frame and re-fits when they differ.
 */
#include "Scripts/Resolution.h"

#include "platform/core/World.h"
#include "platform/render/Camera.h"

void Resolution::Awake() { GetWorld().Get<ll::Screen>().SetResolution(1080, 1920, true); }

void Resolution::Update() {
  const ll::Screen::Resolution size = GetWorld().Get<ll::Screen>().PixelSize();
  if (size.width != fitted_.width || size.height != fitted_.height) SetResolution1();
}

void Resolution::SetResolution1() {
  ll::Screen& screen = GetWorld().Get<ll::Screen>();
  const ll::Screen::Resolution size = screen.PixelSize();
  // Stored before the early return, so an empty size is noted once and not fitted again each
  // frame.
  fitted_ = size;
  if (size.width <= 0 || size.height <= 0) return;  // a minimised window has no shape to fit
  // The width stays 1080 and the height follows the shape: 1000 by 2000 pixels gives 1080 by 2160.
  screen.SetResolution(1080, static_cast<int>(static_cast<float>(size.height) / static_cast<float>(size.width) * 1080), true);
  if (auto* camera = GetWorld().FindFirst<ll::Camera>()) camera->viewport = screen.CanvasArea();
}
