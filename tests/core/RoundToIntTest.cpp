// Rounding to the nearest integer without the library's lround gives lround's result, halves and
// their neighbours included, at the scales pixels and samples are rounded at.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/Math.h"

namespace {

TEST(RoundToInt, GivesWhatLroundGivesOnAndBesideEveryHalf) {
  std::vector<float> values = {0, -0.f, 1e-30f, -1e-30f, 0.49999997f, -0.49999997f, 0.5f, -0.5f, 255, 32767, -32767};
  for (int k = -40000; k < 40000; ++k) {
    float half = static_cast<float>(k) + 0.5f;
    values.insert(values.end(), {half, std::nextafter(half, 1e9f), std::nextafter(half, -1e9f)});
  }
  for (int k = -1000; k < 1000; ++k) values.push_back(static_cast<float>(k) / 7.f);  // between the halves
  for (float v : values) ASSERT_EQ(ll::RoundToInt(v), std::lround(v)) << v;
}

}  // namespace
