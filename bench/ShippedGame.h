#pragma once
// The shipped game started headless, for benchmarks of whole frames.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

#include "Scripts/Data/EntityData.h"
#include "Scripts/Entity/Boss.h"
#include "Scripts/Entity/Hp.h"
#include "Scripts/EntitySpawner.h"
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

/// The busiest stage as a player who merges well makes it: a burst of every kind at every grade in
/// every lane, walked into range under the first boss, whose health is raised out of reach so that
/// the fight lasts the measurement. Returns how many units were sent.
inline int FillTheField(ShippedGame& game) {
  ll::World& world = game.session->World();
  game.session->RunFor(2.5, 1.0 / 60);  // the first boss is on the field
  for (Boss* boss : world.FindAll<Boss>()) boss->hp->hp = 1e9f;
  auto& spawner = *world.FindFirst<EntitySpawner>();
  int units = 0;
  for (const ll::AssetEntry* entry : world.Content()->AllOf<EntityData>()) {
    const auto& record = *static_cast<const EntityData*>(entry->value.get());
    for (int lane = 0; lane < static_cast<int>(spawner.spawnPoints.size()); ++lane) {
      spawner.Spawn(record, lane);
      units += record.spawnCount;
    }
  }
  game.session->RunFor(4, 1.0 / 60);  // every burst out and walked into range
  return units;
}

}  // namespace bench
