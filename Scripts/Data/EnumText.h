#pragma once
#include <string>

#include "platform/content/Codec.h"

/// The enumerator's authored name, or its number when the value has no name.
template <ll::NamedEnum E>
std::string EnumName(E value) {
  for (auto& [name, number] : ll::EnumNames<E>::values)
    if (number == static_cast<int>(value)) return std::string(name);
  return std::to_string(static_cast<int>(value));
}
