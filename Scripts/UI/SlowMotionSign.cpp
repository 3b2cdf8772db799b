#include "Scripts/UI/SlowMotionSign.h"

#include "platform/core/World.h"

void SlowMotionSign::Update() {
  // The scale this frame runs at; the pause controller writes the next one later in the frame.
  float scale = GetWorld().Time().timeScale;
  if (sign) sign->enabled = scale > 0 && scale < 1;
}
