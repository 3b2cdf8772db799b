#pragma once
#include <string_view>
#include <utility>

#include "platform/content/Codec.h"

/// A unit's weapon kind.
enum class EntityType : int { Sword = 0, Bow = 1, Spear = 2 };

template <>
struct ll::EnumNames<EntityType> {
  static constexpr std::pair<std::string_view, int> values[] = {{"Sword", 0}, {"Bow", 1}, {"Spear", 2}};
};
