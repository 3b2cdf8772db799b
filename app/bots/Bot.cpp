/*
 * Answers simple questions about a Screen and spells a bot's inputs as script commands without a
 * time, the form ScriptDriver::Add takes.
 */
#include "app/bots/Bot.h"

#include <algorithm>

namespace lastline::bots {

int Screen::CellsOn(int pad) const {
  return static_cast<int>(std::count_if(cells.begin(), cells.end(), [pad](const CellView& c) { return c.pad == pad; }));
}

// Also false when the bar has no buttons.
bool Screen::AnyButtonOn() const {
  return std::any_of(buttons.begin(), buttons.end(), [](const ButtonView& b) { return b.enabled; });
}

std::string Buy(int button) { return "buy " + std::to_string(button); }
std::string SelectPad(int pad) { return "select-pad " + std::to_string(pad); }
// Both numbers are cell indexes, the dragged one first: (3, 5) gives "drag-cell 3 cell 5".
std::string DragToCell(int cell, int target) { return "drag-cell " + std::to_string(cell) + " cell " + std::to_string(target); }
std::string DragToPad(int cell, int pad) { return "drag-cell " + std::to_string(cell) + " pad " + std::to_string(pad); }
std::string DragToTrash(int cell) { return "drag-cell " + std::to_string(cell) + " trash"; }

}  // namespace lastline::bots
