#pragma once
#include <string_view>
#include <utility>

#include "platform/content/Codec.h"

/// Which player unit a targeted boss skill picks.
LL_ENUM(TargetCondition, Strongest = 0, Weekest = 1, Random = 2);
