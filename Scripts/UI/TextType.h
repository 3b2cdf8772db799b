#pragma once
#include <string_view>
#include <utility>

#include "platform/content/Codec.h"

/// Kinds of floating text.
enum class TextType : int { Toast = 0, Damage = 1 };

template <>
struct ll::EnumNames<TextType> {
  static constexpr std::pair<std::string_view, int> values[] = {{"Toast", 0}, {"Damage", 1}};
};
