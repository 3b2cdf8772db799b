#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "app/sim/RunResult.h"

namespace lastline {

/// How the pool runs its jobs.
struct PoolSettings {
  int jobs = 1;              // children at once
  double runLimit = 60;      // wall-clock seconds a child may take before it is killed
};

/// Runs `count` jobs, each in a forked child of this process so that none sees another's
/// class-wide state, at most `settings.jobs` at once. `play(i)` runs in the child; a child that
/// crashes, exits without a result or outlives the limit is killed if need be and reported as
/// crashed or timed out, and the others go on. `done(i, result)` runs here as each one finishes.
/// Returns the results by job index.
std::vector<RunResult> RunIsolated(std::size_t count, const PoolSettings& settings,
                                   const std::function<RunResult(std::size_t)>& play,
                                   const std::function<void(std::size_t, const RunResult&)>& done);

/// The cores this process may run on.
int UsableCores();

}  // namespace lastline
