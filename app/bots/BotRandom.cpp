#include "app/bots/BotRandom.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lastline::bots {

// SplitMix64: small, fast and the same on every platform, unlike the standard distributions.
BotRandom::BotRandom(std::uint64_t seed, std::uint64_t stream) : state_(seed ^ (stream * 0xD1B54A32D192ED03ull)) {}

std::uint64_t BotRandom::Next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double BotRandom::Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

int BotRandom::Below(int n) { return n < 1 ? 0 : static_cast<int>(Uniform() * n); }

double BotRandom::AroundMean(double mean, double spread) {
  if (mean <= 0) return 0;
  // Box–Muller; 1 - u keeps the log away from 0.
  const double normal = std::sqrt(-2 * std::log(1 - Uniform())) * std::cos(2 * std::numbers::pi * Uniform());
  const double draw = mean * std::exp(spread * normal - spread * spread / 2);
  return std::clamp(draw, mean / 5, mean * 3);
}

}  // namespace lastline::bots
