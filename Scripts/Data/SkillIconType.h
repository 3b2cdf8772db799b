#pragma once
#include "platform/content/Codec.h"

/// The icon of a boss action on the skill bar; only the icon table gives each a picture.
LL_ENUM(SkillIconType, None = 0, Target = 1, hBottom = 2, hTop = 3, hMiddle = 4, vLeft = 5, vRight = 6, vMiddle = 7, Special = 8);
