#pragma once
#include "platform/content/Codec.h"

/// The attack animation and sound of a boss action; None is also every normal attack's.
LL_ENUM(ActionAnimationType, None = 0, Fire = 1, Kick = 2, Horizontal = 3, Pick = 4, Special = 5);
