// Cost of scaling a picture as the first frame does: the battlefield's 540 × 960 drawn at the
// phone's 1080 × 1920, and a unit's picture shrunk to a cell.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "platform/sprite/BitmapScale.h"

namespace {

// Grainy and partly transparent, as the shipped pictures are: no neighbours alike to skip over.
ll::Bitmap Grain(int width, int height) {
  ll::Bitmap picture(width, height);
  std::mt19937 random(7);
  for (std::uint8_t& byte : picture.rgba) byte = static_cast<std::uint8_t>(random());
  return picture;
}

void ScaleUp(benchmark::State& state) {
  const ll::Bitmap picture = Grain(540, 960);
  for (auto _ : state) benchmark::DoNotOptimize(ll::ScaleBitmap(picture, 1080, 1920));
}
BENCHMARK(ScaleUp)->Unit(benchmark::kMillisecond);

void ScaleDown(benchmark::State& state) {
  const ll::Bitmap picture = Grain(256, 256);
  for (auto _ : state) benchmark::DoNotOptimize(ll::ScaleBitmap(picture, 90, 90));
}
BENCHMARK(ScaleDown)->Unit(benchmark::kMicrosecond);

}  // namespace
