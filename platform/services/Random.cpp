#include "platform/services/Random.h"

#include <algorithm>

namespace ll {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

constexpr std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

Random::Random(std::uint64_t seed) {
  // Two consecutive splitmix64 outputs are never both zero, so the state is never all zero.
  std::uint64_t x = seed;
  const std::uint64_t a = SplitMix64(x);
  const std::uint64_t b = SplitMix64(x);
  state_ = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32), static_cast<std::uint32_t>(b),
            static_cast<std::uint32_t>(b >> 32)};
}

std::uint32_t Random::Next() {
  const std::uint32_t result = Rotl(state_[1] * 5, 7) * 9;
  const std::uint32_t t = state_[1] << 9;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 11);
  return result;
}

float Random::Range(float min, float max) {
  // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 makes both ends reachable.
  const double t = static_cast<double>(Next() >> 8) / double((1u << 24) - 1);
  // Double keeps max - min finite for any pair of floats; the clamp absorbs the last rounding.
  const auto value = static_cast<float>(double(min) + (double(max) - double(min)) * t);
  return std::clamp(value, std::min(min, max), std::max(min, max));
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  // Lemire's multiply-and-reject: unbiased for every span, using integer arithmetic only.
  const std::uint32_t threshold = (0u - span) % span;
  std::uint64_t product;
  do {
    product = std::uint64_t{Next()} * span;
  } while (static_cast<std::uint32_t>(product) < threshold);
  return static_cast<int>(min + static_cast<std::int64_t>(product >> 32));
}

}  // namespace ll
