#pragma once
// The shipped game started headless, for benchmarks of whole frames.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

#include "app/Session.h"

namespace bench {

/// A session on the shipped content, with its store and outbox in memory: a frame is measured, not
/// the play-time counter's write of the store to disk once a second.
struct ShippedGame {
  std::unique_ptr<lastline::Session> session;
};

/// The shipped game, or null once the benchmark is marked skipped with the reason.
inline std::unique_ptr<ShippedGame> OpenShippedGame(benchmark::State& state) {
  auto game = std::make_unique<ShippedGame>();
  lastline::Options options;
  options.content = LASTLINE_SHIPPED_CONTENT;
  options.skipTutorial = true;  // a steady stage, not the paused tutorial
  std::ostringstream err, trace;
  game->session = lastline::Session::Open(options, err, trace);
  if (game->session) return game;
  state.SkipWithError(err.str().c_str());
  return nullptr;
}

}  // namespace bench
