#pragma once
// Numbers read from content stay within what the field they go to can hold.
#include <nlohmann/json.hpp>
#include <optional>

namespace ll {

struct LoadContext;

namespace detail {

/// The integer `j` holds when it lies in min..max; otherwise nothing, with an error in ctx.
std::optional<long long> IntegerIn(const nlohmann::json& j, long long min, long long max, LoadContext& ctx);
/// The number `j` holds when its magnitude is at most `largest` (a float field's largest value);
/// otherwise nothing, with an error in ctx.
std::optional<double> NumberUpTo(const nlohmann::json& j, double largest, LoadContext& ctx);

}  // namespace detail
}  // namespace ll
