/*
 * Turns a fixture scene into pixels that a test can read: a world is built and stepped, its
 * screenshot goes through a PNG file, and the file is decoded to RGBA bytes. Each screenshot uses
 * the same file name in its directory, but a picture already read keeps its own surface. Size and
 * pixel reads need a loaded picture, which a non-null screenshot result guarantees.
 */
#include "tests/render/RenderSupport.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <ostream>

#include "app/Screenshot.h"

namespace test {

std::unique_ptr<ll::World> ShowFixture(const ll::ContentDb& db) {
  auto world = std::make_unique<ll::World>();
  world->SetContent(&db);
  world->InstantiateScene("scenes/Fixture");
  world->Step(1.0 / 60);
  return world;
}

std::ostream& operator<<(std::ostream& out, Rgb c) { return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")"; }

Picture::Picture(const std::filesystem::path& png) {
  SDL_Surface* loaded = IMG_Load(png.string().c_str());
  if (loaded) surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
}

Picture::~Picture() { SDL_FreeSurface(surface_); }

int Picture::Width() const { return surface_->w; }
int Picture::Height() const { return surface_->h; }

Rgb Picture::At(int x, int y) const {
  // Surface rows run top down and canvas y runs up, so in a picture 1920 high, y 0 reads row 1919.
  auto* row = static_cast<const Uint8*>(surface_->pixels) + (surface_->h - 1 - y) * surface_->pitch;
  const Uint8* p = row + x * 4;
  return {p[0], p[1], p[2]};
}

bool Near(Rgb a, Rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::unique_ptr<Picture> Screenshot(ll::World& world, const TempDir& dir) {
  auto file = dir.Path() / "shot.png";
  if (!lastline::SaveScreenshot(world, file)) return nullptr;
  auto picture = std::make_unique<Picture>(file);
  return picture->Loaded() ? std::move(picture) : nullptr;
}

}  // namespace test
