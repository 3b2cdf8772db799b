#pragma once
#include "platform/content/Codec.h"

namespace ll {

/// An output group ("music", "effects"): its volume scales every source routed to it. The
/// authored volume is where a run starts; Audio::SetGroupVolume changes it for that world.
struct AudioGroup {
  float volume = 1;

  static void Describe(Fields<AudioGroup>& f) {
    LL_FIELD(f, volume);
  }
};

}  // namespace ll
