// Cost of one offscreen frame: 200 world sprites and 30 labels on the software renderer, the
// shipped game's frame drawn offscreen (what the browser build's frame is held against), and the
// shipped game's busiest sight: every unit kind at every grade fighting in every lane.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/Session.h"
#include "bench/AllocationCounter.h"
#include "bench/ShippedGame.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/OffscreenBackend.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

struct BenchScene {
  std::vector<ll::Sprite> sprites;
  ll::World world;
  ll::OffscreenBackend backend;

  explicit BenchScene(bool turning) {
    sprites.push_back(ll::Sprite::FromShape({ll::ShapeKind::circle, {100, 100}, {1, 0.3f, 0.2f, 1}, {4, {0, 0, 0, 1}}, 0, 0}));
    sprites.push_back(ll::Sprite::FromShape({ll::ShapeKind::roundedRect, {120, 90}, {0.2f, 0.6f, 1, 1}, {}, 16, 0}));
    sprites.push_back(ll::Sprite::FromShape({ll::ShapeKind::ring, {100, 100}, {1, 1, 0.4f, 1}, {}, 0, 12}));
    world.CreateObject("Camera").AddComponent<ll::Camera>().orthographicSize = 9.6f;
    for (int i = 0; i < 200; ++i) {
      auto& object = world.CreateObject("Sprite" + std::to_string(i));
      object.SetPosition({-5 + (i % 20) * 0.5f, -8 + (i / 20) * 1.6f, 0});
      if (turning) object.SetLocalRotation(ll::Quat::FromZDegrees(i * 7.f));
      auto& drawn = object.AddComponent<ll::SpriteRenderer>();
      drawn.sprite = &sprites[i % sprites.size()];
      drawn.sortingOrder = i % 5;
      drawn.size = {0.6f + (i % 3) * 0.2f, 0.6f + (i % 3) * 0.2f};
    }
    auto& canvas = world.CreateObject("Canvas");
    auto& full = canvas.AddComponent<ll::RectTransform>();
    full.anchorMin = {0, 0};
    full.anchorMax = {1, 1};
    for (int i = 0; i < 30; ++i) {
      auto& object = world.CreateObject("Label" + std::to_string(i), &canvas);
      auto& rect = object.AddComponent<ll::RectTransform>();
      rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
      rect.sizeDelta = {340, 60};
      rect.SetAnchoredPosition({20 + (i % 3) * 350.f, 20 + (i / 3) * 190.f});
      auto& label = object.AddComponent<ll::Text>();
      label.text = "Wave " + std::to_string(i + 1) + " - 12,345";
      label.fontSize = 36;
    }
    world.Step(1.0 / 60);
  }
};

// A steady frame: every texture made already, as in play (turned copies among them, range 1).
void SteadyFrame(benchmark::State& state) {
  BenchScene scene(state.range(0) != 0);
  auto& renderer = scene.world.Get<ll::Renderer>();
  if (auto problem = renderer.Attach(&scene.backend); !problem.empty()) return state.SkipWithError(problem.c_str());
  for (int i = 0; i < 2; ++i) renderer.RunPhase(scene.world.Time());  // a turned copy is made in its second frame
  long long before = bench::allocations.load();
  for (auto _ : state) renderer.RunPhase(scene.world.Time());
  state.counters["allocs/frame"] =
      static_cast<double>(bench::allocations.load() - before) / static_cast<double>(state.iterations());
  renderer.Attach(nullptr);
}
BENCHMARK(SteadyFrame)->Arg(0)->Arg(1)->ArgName("turning")->Unit(benchmark::kMillisecond);

// The first frame on a fresh back end: every sprite size rasterised, every label rendered.
void FirstFrame(benchmark::State& state) {
  BenchScene scene(false);
  auto& renderer = scene.world.Get<ll::Renderer>();
  for (auto _ : state)
    if (auto problem = renderer.DrawOnce(scene.backend); !problem.empty()) return state.SkipWithError(problem.c_str());
}
BENCHMARK(FirstFrame)->Unit(benchmark::kMillisecond);

// A steady frame of the shipped game in a running stage, stepped and drawn offscreen.
void ShippedGameDrawnFrame(benchmark::State& state) {
  auto game = bench::OpenShippedGame(state);
  if (!game) return;
  auto& session = game->session;
  session->RunFor(5, 1.0 / 60);
  ll::OffscreenBackend backend;
  auto& renderer = session->World().Get<ll::Renderer>();
  if (auto problem = renderer.Attach(&backend); !problem.empty()) return state.SkipWithError(problem.c_str());
  for (int i = 0; i < 60; ++i) session->World().Step(1.0 / 60);  // every texture made
  for (auto _ : state) session->World().Step(1.0 / 60);
  renderer.Attach(nullptr);
}
BENCHMARK(ShippedGameDrawnFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

// The same past the tutorial: a stage in play, bought units walking up to the boss and fighting.
void ShippedStageDrawnFrame(benchmark::State& state) {
  auto game = bench::OpenShippedGame(state);
  if (!game) return;
  auto& session = *game->session;
  for (int i = 0; i < 12; ++i) session.Script().Add(0.5 + i * 0.5, "buy " + std::to_string(i % 3));
  session.RunFor(12, 1.0 / 60);
  ll::OffscreenBackend backend;
  auto& renderer = session.World().Get<ll::Renderer>();
  if (auto problem = renderer.Attach(&backend); !problem.empty()) return state.SkipWithError(problem.c_str());
  for (int i = 0; i < 60; ++i) session.World().Step(1.0 / 60);  // every texture made
  for (auto _ : state) session.World().Step(1.0 / 60);
  state.counters["objects"] = static_cast<double>(session.World().ObjectCount());
  renderer.Attach(nullptr);
}
BENCHMARK(ShippedStageDrawnFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

// The busiest field (bench::FillTheField), drawn: all in range and attacking, arrows in the air,
// hit flashes and numbers on the boss.
void ShippedBattleDrawnFrame(benchmark::State& state) {
  auto game = bench::OpenShippedGame(state);
  if (!game) return;
  ll::World& world = game->session->World();
  const int units = bench::FillTheField(*game);
  ll::OffscreenBackend backend;
  auto& renderer = world.Get<ll::Renderer>();
  if (auto problem = renderer.Attach(&backend); !problem.empty()) return state.SkipWithError(problem.c_str());
  for (int i = 0; i < 60; ++i) world.Step(1.0 / 60);
  for (auto _ : state) world.Step(1.0 / 60);
  state.counters["units"] = units;
  renderer.Attach(nullptr);
}
BENCHMARK(ShippedBattleDrawnFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
