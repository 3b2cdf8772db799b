// Script times and coordinates read the same on every build: from_chars where the standard
// library has it, strtod held to the same syntax where it does not.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/DecimalText.h"

namespace {

struct Case {
  std::string text;
  std::optional<double> value;  // nullopt: refused
};

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"0", 0.0},         {"12", 12.0},       {"-3.5", -3.5},     {"2.", 2.0},       {".25", 0.25},
      {"1e3", 1000.0},    {"1.5E-2", 0.015},  {"4e+1", 40.0},     {"007", 7.0},      {"", std::nullopt},
      {"-", std::nullopt}, {".", std::nullopt}, {"+1", std::nullopt}, {" 1", std::nullopt}, {"1 ", std::nullopt},
      {"1e", std::nullopt}, {"1e+", std::nullopt}, {"0x10", std::nullopt}, {"inf", std::nullopt},
      {"nan", std::nullopt}, {"1e999", std::nullopt}, {"1,5", std::nullopt}, {"1.2.3", std::nullopt},
      {"--1", std::nullopt}, {"e5", std::nullopt},
  };
  return cases;
}

TEST(DecimalText, BothReadersAcceptAndRefuseTheSameText) {
  for (auto* parse : {&lastline::ParseDecimal, &lastline::ParseDecimalWithStrtod}) {
    for (auto& c : Cases()) {
      double out = -99;
      bool read = parse(c.text, out);
      EXPECT_EQ(read, c.value.has_value()) << '"' << c.text << '"';
      if (c.value) {
        EXPECT_DOUBLE_EQ(out, *c.value) << '"' << c.text << '"';
      } else {
        EXPECT_EQ(out, -99) << '"' << c.text << "\" changed the output";
      }
    }
  }
}

}  // namespace
