#pragma once
// A bot's own dice: seeded with the run's seed and apart from the game's generator, so that a bot's
// choices and reactions vary from seed to seed without changing anything the game draws.
#include <cstdint>

namespace lastline::bots {

class BotRandom {
 public:
  /// `stream` tells apart generators of one run that must not disturb each other's draws.
  explicit BotRandom(std::uint64_t seed, std::uint64_t stream = 0);

  /// A number in [0, 1).
  double Uniform();
  /// True with probability `p`.
  bool Chance(double p) { return Uniform() < p; }
  /// An index in [0, n); 0 when n < 1.
  int Below(int n);
  /// A draw around `mean`, skewed long as a person's reaction times are (log-normal with that mean
  /// and `spread` as the log's deviation), kept within a fifth to three times the mean.
  double AroundMean(double mean, double spread);

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

}  // namespace lastline::bots
