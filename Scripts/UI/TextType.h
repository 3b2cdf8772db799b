#pragma once
#include <string_view>
#include <utility>

#include "platform/content/Codec.h"

/// Kinds of floating text.
LL_ENUM(TextType, Toast = 0, Damage = 1);
