// The seeded generator: same numbers everywhere for a seed, and ranges that keep their promises.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <climits>
#include <vector>

#include "platform/services/Random.h"

namespace {

TEST(Random, SameSeedGivesTheSameMixedSequence) {
  ll::Random a(7), b(7), other(8);
  std::vector<float> fromA, fromB, fromOther;
  for (int i = 0; i < 100; ++i) {
    fromA.push_back(a.Range(-1.f, 1.f));
    fromA.push_back(static_cast<float>(a.Range(0, 1000)));
    fromB.push_back(b.Range(-1.f, 1.f));
    fromB.push_back(static_cast<float>(b.Range(0, 1000)));
    fromOther.push_back(other.Range(-1.f, 1.f));
    fromOther.push_back(static_cast<float>(other.Range(0, 1000)));
  }
  EXPECT_EQ(fromA, fromB);
  EXPECT_NE(fromA, fromOther);
}

// These values come from a separate transcription of splitmix64 + xoshiro128** and of the range
// mappings, not from this code. Recorded replays depend on them: a change here breaks every trace.
TEST(Random, MatchesTheReferenceSequence) {
  ll::Random ints(12345);
  const std::array<int, 8> expectedInts{538, 581, 478, 941, 295, 117, 336, 802};
  for (int expected : expectedInts) EXPECT_EQ(ints.Range(0, 1000), expected);

  ll::Random floats(12345);
  const std::array<float, 4> expectedFloats{0.6166722774505615f, 0.7450571060180664f, 0.4356648027896881f,
                                            1.8236602544784546f};
  for (float expected : expectedFloats) EXPECT_EQ(floats.Range(-1.f, 2.f), expected);

  ll::Random negative(0);
  const std::array<int, 8> expectedNegative{3, 1, 1, 2, -2, -2, 2, 1};
  for (int expected : expectedNegative) EXPECT_EQ(negative.Range(-5, 5), expected);
}

// Seeds whose first 24 random bits are all zeros / all ones (found by search, checked against the
// separate transcription): the extreme draws land exactly on the ends, whichever order they come in.
TEST(Random, FloatRangeReachesBothEnds) {
  constexpr std::uint64_t kLowestDraw = 3054910, kHighestDraw = 19333426;
  struct Case {
    float min, max;
  };
  for (auto [min, max] : {Case{0.f, 1.f}, Case{-3.f, 5.f}, Case{5.f, -3.f}, Case{-FLT_MAX, FLT_MAX}}) {
    SCOPED_TRACE(testing::Message() << min << ".." << max);
    EXPECT_EQ(ll::Random(kLowestDraw).Range(min, max), min);
    EXPECT_EQ(ll::Random(kHighestDraw).Range(min, max), max);
  }
}

TEST(Random, FloatRangeNeverLeavesTheClosedRange) {
  struct Case {
    float min, max;
  };
  const Case cases[] = {{0.f, 1.f},         {-1.f, 2.f},       {2.f, -1.f},       {1e-30f, 2e-30f},
                        {-FLT_MAX, FLT_MAX}, {16777216.f, 16777218.f}, {0.1f, 0.100001f}};
  ll::Random random(99);
  for (auto [min, max] : cases) {
    SCOPED_TRACE(testing::Message() << min << ".." << max);
    const float lo = std::min(min, max), hi = std::max(min, max);
    for (int i = 0; i < 20000; ++i) {
      const float value = random.Range(min, max);
      ASSERT_GE(value, lo);
      ASSERT_LE(value, hi);
    }
  }
}

TEST(Random, IntRangeExcludesMaxAndStaysInside) {
  struct Case {
    int min, max;
  };
  ll::Random random(3);
  for (auto [min, max] : {Case{0, 2}, Case{-3, 3}, Case{INT_MIN, INT_MAX}, Case{INT_MAX - 1, INT_MAX},
                          Case{INT_MIN, INT_MIN + 3}}) {
    SCOPED_TRACE(testing::Message() << min << ".." << max);
    for (int i = 0; i < 20000; ++i) {
      const int value = random.Range(min, max);
      ASSERT_GE(value, min);
      ASSERT_LT(value, max);
    }
  }
}

TEST(Random, SmallRangesAreRoughlyUniform) {
  constexpr int kBuckets = 6, kDraws = 60000;
  ll::Random random(2024);
  std::array<int, kBuckets> ints{}, floats{};
  for (int i = 0; i < kDraws; ++i) {
    ++ints[static_cast<std::size_t>(random.Range(0, kBuckets))];
    const float f = random.Range(0.f, 1.f);
    ++floats[std::min(kBuckets - 1, static_cast<int>(f * kBuckets))];
  }
  // One standard deviation is about 91 draws; 500 is far outside chance but catches a skewed mapping.
  for (int b = 0; b < kBuckets; ++b) {
    EXPECT_NEAR(ints[static_cast<std::size_t>(b)], kDraws / kBuckets, 500) << "int bucket " << b;
    EXPECT_NEAR(floats[static_cast<std::size_t>(b)], kDraws / kBuckets, 500) << "float bucket " << b;
  }
}

TEST(Random, DegenerateRangesReturnMin) {
  ll::Random random(5);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(9, -9), 9);
    EXPECT_EQ(random.Range(-7, -6), -7);
  }
}

}  // namespace
