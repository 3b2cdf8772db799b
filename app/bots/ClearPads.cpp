/*
 * Picks moves that take cells and the pad selection off marked lanes, one action per call, so a
 * board with several cells in the way clears over successive looks.
 */
#include "app/bots/ClearPads.h"

namespace lastline::bots {

int EmptiestClearPad(const Screen& screen) {
  int best = -1;
  for (int pad = 0; pad < screen.padCount; ++pad) {
    if (screen.Marked(pad) || screen.CellsOn(pad) >= screen.padSlots) continue;
    // Strictly fewer, so of equally empty pads the lowest-numbered one wins.
    if (best < 0 || screen.CellsOn(pad) < screen.CellsOn(best)) best = pad;
  }
  return best;
}

std::optional<std::string> OffMarkedLanes(const Screen& screen) {
  const int clear = EmptiestClearPad(screen);
  if (clear < 0) return std::nullopt;
  for (int i = 0; i < static_cast<int>(screen.cells.size()); ++i)
    if (screen.Marked(screen.cells[i].pad)) return DragToPad(i, clear);
  if (screen.Marked(screen.selectedPad)) return SelectPad(clear);
  return std::nullopt;
}

}  // namespace lastline::bots
