#pragma once
#include <string_view>
#include <utility>

#include "platform/content/Codec.h"

/// Sides of the fight.
LL_ENUM(Team, Player = 0, Enemy = 1);
