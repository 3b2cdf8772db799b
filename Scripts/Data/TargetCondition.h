#pragma once
#include <string_view>
#include <utility>

#include "platform/content/Codec.h"

/// Which player unit a targeted boss skill picks.
enum class TargetCondition : int { Strongest = 0, Weekest = 1, Random = 2 };

template <>
struct ll::EnumNames<TargetCondition> {
  static constexpr std::pair<std::string_view, int> values[] = {{"Strongest", 0}, {"Weekest", 1}, {"Random", 2}};
};
