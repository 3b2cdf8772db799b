#pragma once
#include "platform/content/Codec.h"

/// Range or target: what a boss action strikes.
LL_ENUM(ActionType, Range = 0, Target = 1);
