#pragma once
// The game's one source of randomness. The generator is our own (xoshiro128** seeded through
// splitmix64) so a seed gives the same numbers on every platform and standard library: replays and
// traces depend on it.
#include <array>
#include <cstdint>

namespace ll {

class Random {
 public:
  /// Starts the sequence for `seed`; equal seeds give equal sequences everywhere.
  explicit Random(std::uint64_t seed);

  /// Uniform float in the closed range between min and max (either order); min when they are equal.
  float Range(float min, float max);
  /// Uniform integer in [min, max); min when max <= min.
  int Range(int min, int max);

 private:
  std::uint32_t Next();

  std::array<std::uint32_t, 4> state_;
};

}  // namespace ll
