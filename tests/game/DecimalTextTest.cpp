// Numbers in texts and traces read the same on every build: to_chars where the standard library
// has it, printf and strtof held to the same form where it does not.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "Scripts/Data/DecimalText.h"

namespace {

TEST(DecimalWriting, ShortestFormFixedOrScientificWhicheverIsShorter) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {40.0f, "40"},           {12.5f, "12.5"},         {0.3f, "0.3"},          {-2.25f, "-2.25"},
      {0.0f, "0"},             {-0.0f, "-0"},           {1e10f, "1e+10"},       {0.0001f, "1e-04"},
      {0.001f, "0.001"},       {1.2e6f, "1200000"},     {123456792.0f, "123456792"},
      {1.5e-7f, "1.5e-07"},    {3.4028235e38f, "3.4028235e+38"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
      {std::numeric_limits<float>::infinity(), "inf"}, {-std::numeric_limits<float>::infinity(), "-inf"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecimalText(c.value), c.text);
    EXPECT_EQ(DecimalTextWithPrintf(c.value), c.text);
  }
}

// Every power of two (where the shortest digits are hardest to find), whole numbers, hundredths
// and random bit patterns: the printf form matches to_chars on each.
TEST(DecimalWriting, PrintfFormMatchesToChars) {
  std::vector<float> values;
  for (int exponent = -149; exponent <= 127; ++exponent) values.push_back(std::ldexp(1.0f, exponent));
  for (int i = 0; i <= 20000; ++i) values.push_back(static_cast<float>(i));
  for (int i = 0; i <= 20000; ++i) values.push_back(static_cast<float>(i) / 100.0f);
  std::mt19937 bits(7);
  for (int i = 0; i < 100000; ++i) {
    float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
    if (std::isfinite(value)) values.push_back(value);
  }
  int mismatches = 0;
  for (float value : values) {
    for (float signed_value : {value, -value}) {
      std::string expected = DecimalText(signed_value);
      std::string got = DecimalTextWithPrintf(signed_value);
      if (got != expected && ++mismatches <= 10)
        ADD_FAILURE() << std::bit_cast<std::uint32_t>(signed_value) << ": " << got << " instead of " << expected;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
