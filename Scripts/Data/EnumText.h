#pragma once
#include <string>
#include <string_view>

#include "platform/content/Codec.h"

/// The enumerator's authored name, or an empty view when the value has none (no allocation).
template <ll::NamedEnum E>
std::string_view EnumNameView(E value) {
  for (auto& [name, number] : EnumEntries(value))
    if (number == static_cast<int>(value)) return name;
  return {};
}

/// The enumerator's authored name, or its number when the value has no name.
template <ll::NamedEnum E>
std::string EnumName(E value) {
  std::string_view name = EnumNameView(value);
  return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}
