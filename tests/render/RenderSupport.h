#pragma once
// Shared by the rendering tests: content with the render types, and screenshots read back.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/content/ContentDb.h"
#include "platform/core/World.h"
#include "tests/support/TempContent.h"

struct SDL_Surface;

namespace test {

/// A world showing the scene "scenes/Fixture" of `db`, stepped once.
std::unique_ptr<ll::World> ShowFixture(const ll::ContentDb& db);

struct Rgb {
  int r, g, b;
  friend bool operator==(Rgb, Rgb) = default;
};
std::ostream& operator<<(std::ostream& out, Rgb c);

/// The plain colours the fixtures paint with, and the fixtures' camera background.
namespace colors {
inline constexpr Rgb kBackground{0, 64, 128};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kYellow{255, 255, 0};
inline constexpr Rgb kMagenta{255, 0, 255};
}  // namespace colors

/// A PNG read back, looked at in canvas coordinates (origin bottom left, y up).
class Picture {
 public:
  explicit Picture(const std::filesystem::path& png);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  bool Loaded() const { return surface_ != nullptr; }
  int Width() const;
  int Height() const;
  Rgb At(int x, int y) const;

 private:
  SDL_Surface* surface_ = nullptr;
};

/// Within `tolerance` in each channel.
bool Near(Rgb a, Rgb b, int tolerance = 8);

/// Saves the world's screenshot into `dir` and reads it back.
std::unique_ptr<Picture> Screenshot(ll::World& world, const TempDir& dir);

}  // namespace test
