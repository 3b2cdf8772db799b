#pragma once
#include <string_view>
#include <utility>

#include "platform/content/Codec.h"

/// Sides of the fight.
enum class Team : int { Player = 0, Enemy = 1 };

template <>
struct ll::EnumNames<Team> {
  static constexpr std::pair<std::string_view, int> values[] = {{"Player", 0}, {"Enemy", 1}};
};
