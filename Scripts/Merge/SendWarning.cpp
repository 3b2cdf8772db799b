#include "Scripts/Merge/SendWarning.h"

#include <algorithm>
#include <cmath>

void SendWarning::Update() {
  if (!cell || !ring) return;
  const EntityData* data = cell->Data();
  float left = data ? data->spawnCooldown - cell->time : 0;
  if (!data || left > warnSeconds) {
    ring->enabled = false;
    return;
  }
  // Fades in over the warning, pulsing: bright when the pulse peaks, never quite gone.
  float pulse = 0.5f + 0.5f * std::cos(cell->time * blinksPerSecond * 2 * 3.14159265f);
  float nearness = 1 - std::max(left, 0.f) / warnSeconds;
  ring->enabled = true;
  ring->color.a = 0.35f + 0.65f * pulse * (0.4f + 0.6f * nearness);
}
