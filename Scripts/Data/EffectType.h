#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "platform/content/Codec.h"

/// Kinds of visual effect; values are compared as they are, never derived from one another.
LL_ENUM(EffectType,
        None = 0,
        DeadE = 10,
        DeadP = 11,
        DamagedE = 100,
        DamagedP = 101,
        FloorScratch1 = 100000,
        FloorScratch2 = 100001,
        FloorScratch3 = 100002,
        FloorScratchKick = 100003,
        FloorScratchLong1 = 100010,
        FloorFire1 = 100020,
        FloorFire2 = 100021,
        FloorFire3 = 100022,
        FloorPick = 100030);

