#pragma once
#include <string_view>
#include <utility>

#include "platform/content/Codec.h"

/// A unit's weapon kind.
LL_ENUM(EntityType, Sword = 0, Bow = 1, Spear = 2);
