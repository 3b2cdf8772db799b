// --watch: from the moment a content file is saved to the first frame of the stage started again
// on the new content, with the quiet time the watch waits for included. Measured on a copy of the
// shipped content, one swordsman's damage changed each time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "app/Session.h"
#include "platform/render/OffscreenBackend.h"
#include "platform/render/Renderer.h"
#include "tests/support/TempContent.h"

namespace {

using Clock = std::chrono::steady_clock;

// Arg 0: a headless run (pictures decoded only when drawn, frames back to back).
// Arg 1: as a window plays: every picture decoded at load, each frame drawn (offscreen, in
// software) and frames paced at 60 a second, so the watch is asked only once a frame.
void ReloadShippedContent(benchmark::State& state) {
  const bool window = state.range(0) == 1;
  test::TempDir content, data;
  std::filesystem::copy(LASTLINE_SHIPPED_CONTENT, content.Path(), std::filesystem::copy_options::recursive);
  lastline::Options options;
  options.mode = window ? lastline::Options::Mode::Window : lastline::Options::Mode::Headless;
  options.content = content.Path();
  options.skipTutorial = true;
  options.watch = true;
  std::ostringstream err, trace;
  auto session = lastline::Session::Open(options, err, trace);
  if (!session) return state.SkipWithError(err.str().c_str());
  ll::World& world = session->World();
  ll::OffscreenBackend backend;
  if (window) world.Get<ll::Renderer>().Attach(&backend);
  constexpr auto kFrame = std::chrono::microseconds(16667);
  auto frame = [&] {
    const auto start = Clock::now();
    session->BeforeFrame();
    world.Step(1.0 / 60);
    if (window) std::this_thread::sleep_until(start + kFrame);
  };
  for (int i = 0; i < 30; ++i) frame();

  const auto unitFile = content.Path() / "units/Sword1.json";
  nlohmann::json unit = nlohmann::json::parse(std::ifstream(unitFile));
  int damage = 10;
  for (auto _ : state) {
    unit["attackerData"]["Damage"] = ++damage;
    const ll::ContentDb* before = world.Content();
    const auto saved = Clock::now();
    std::ofstream(unitFile, std::ios::trunc) << unit.dump(1);
    while (world.Content() == before) frame();  // the reload happens before a frame's step
    const auto firstFrame = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(firstFrame - saved).count());
    for (int i = 0; i < 5; ++i) frame();  // a few frames of the new stage before the next save
  }
  if (window) world.Get<ll::Renderer>().Attach(nullptr);
}
BENCHMARK(ReloadShippedContent)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
