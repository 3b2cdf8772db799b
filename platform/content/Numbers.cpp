/*
 * Checks a JSON number against the range of its destination before the caller narrows it. Failures
 * go to the context as errors at its current pointer, and the caller gets an empty optional.
 */
#include "platform/content/Numbers.h"

#include <cmath>
#include <cstdint>
#include <fmt/format.h>
#include <string>

#include "platform/content/Codec.h"

namespace ll::detail {

std::optional<long long> IntegerIn(const nlohmann::json& j, long long min, long long max, LoadContext& ctx) {
  // The test is on the JSON type, so 3.0 is refused although its value is whole.
  if (!j.is_number_integer()) {
    ctx.Error("expected an integer, got " + Kind(j));
    return std::nullopt;
  }
  // Non-negative integers arrive unsigned: read as signed, the largest would turn negative.
  const bool fits = j.is_number_unsigned() ? j.get<std::uint64_t>() <= static_cast<std::uint64_t>(max)
                                           : j.get<std::int64_t>() >= min && j.get<std::int64_t>() <= max;
  if (!fits) {
    ctx.Error("integer " + j.dump() + " is out of range (" + std::to_string(min) + " to " + std::to_string(max) + ")");
    return std::nullopt;
  }
  return j.get<long long>();
}

std::optional<double> NumberUpTo(const nlohmann::json& j, double largest, LoadContext& ctx) {
  if (!j.is_number()) {
    ctx.Error("expected a number, got " + Kind(j));
    return std::nullopt;
  }
  const double value = j.get<double>();
  // Compared as a double, before any narrowing: with a float's largest value of about 3.4e38, 1e39
  // is refused here instead of overflowing later.
  if (std::abs(value) > largest) {
    ctx.Error(fmt::format("the number {} is out of range (at most {:g} either way)", j.dump(), largest));
    return std::nullopt;
  }
  return value;
}

}  // namespace ll::detail
