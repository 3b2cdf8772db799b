// Cost of finding the element under the pointer, and of a whole press through the pointer path.
#include <benchmark/benchmark.h>

#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr int kPanels = 25;
constexpr int kPerPanel = 19;  // with the panels: 500 elements

ll::GameObject& Element(ll::World& world, ll::GameObject* parent, ll::Vec2 at, ll::Vec2 size) {
  auto& object = world.CreateObject("e", parent);
  auto& rect = object.AddComponent<ll::RectTransform>();
  rect.pivot = {0, 0};
  rect.sizeDelta = size;
  object.SetPosition({at.x, at.y, 0});
  object.AddComponent<ll::Image>();
  return object;
}

// A 5 × 5 board of panels under a canvas, each holding a row of small buttons: the shape of the
// game's interface (pads of slots, bars of buttons), only larger.
void BuildInterface(ll::World& world) {
  auto& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<ll::RectTransform>();
  for (int p = 0; p < kPanels; ++p) {
    ll::Vec2 origin{static_cast<float>(p % 5) * 216, static_cast<float>(p / 5) * 384};
    auto& panel = Element(world, &canvas, origin, {216, 384});
    for (int i = 0; i < kPerPanel; ++i) {
      auto& item = Element(world, &panel, {origin.x + static_cast<float>(i % 4) * 54, origin.y + static_cast<float>(i / 4) * 76}, {50, 70});
      item.AddComponent<ll::Button>();
    }
  }
}

void HitTest500(benchmark::State& state) {
  ll::World world;
  BuildInterface(world);
  int n = 0;
  for (auto _ : state) {
    ll::Vec2 at{static_cast<float>((n * 37) % 1080), static_cast<float>((n * 91) % 1920)};
    benchmark::DoNotOptimize(ll::HitTest(world, at));
    ++n;
  }
  state.counters["elements"] = kPanels * (kPerPanel + 1);
}
BENCHMARK(HitTest500)->Unit(benchmark::kMicrosecond);

// A press and release queued and delivered in one frame (two hit tests plus the frame itself).
void TapThroughTheFrame500(benchmark::State& state) {
  ll::World world;
  BuildInterface(world);
  auto& input = world.Get<ll::PointerInput>();
  int n = 0;
  for (auto _ : state) {
    ll::Vec2 at{static_cast<float>((n * 37) % 1080), static_cast<float>((n * 91) % 1920)};
    input.Down(0, at);
    input.Up(0, at);
    world.Step(1.0 / 60);
    ++n;
  }
}
BENCHMARK(TapThroughTheFrame500)->Unit(benchmark::kMicrosecond);

}  // namespace
