#pragma once
#include "platform/content/Codec.h"

/// Shape of a skill's hit test and indicator; the value is also the indicator's index on a target position.
LL_ENUM(RangeShape, Circle = 0, Rect = 1);
