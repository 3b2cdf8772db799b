#pragma once
#include <string_view>
#include <utility>

#include "platform/content/Codec.h"

/// Effect sounds by kind; an entry of the sound catalogue named exactly like the value plays it.
LL_ENUM(SoundType,
        None = 0,
        IngameBGM = 1,
        Buy = 10,
        AngelShoot = 11,
        DemonShoot = 12,
        Hurt = 13,
        Dead = 14,
        Catch = 15,
        CatchCancel = 16,
        Merge = 17,
        BossEnter = 18,
        BossAttack = 19,
        BossPick = 20,
        BossHorizontalAttack = 21,
        BossFire = 22,
        BossKick = 23,
        Lose = 24,
        Victory = 25,
        Thunder = 26);

/// Which of a gem entry's two sounds.
LL_ENUM(GemSoundType, Shoot = 0, Explosion = 1);

