#pragma once
// A bot plays as a player does: it reads the screen and answers with one input at a time, written
// as a `--script` command, which reaches the game through the script driver's pointer path after
// the player's reaction delay.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lastline::bots {

/// One purchase button as the bar shows it: its price, whether it is on, and the unit on offer
/// (the face).
struct ButtonView {
  int price = 0;
  bool enabled = false;
  std::string_view record;  // the unit record's id
};

/// One cell as the board shows it: its unit (the face), grade, pad and slot.
struct CellView {
  std::string_view record;  // the unit record's id, which the face tells apart
  int grade = 0;
  int pad = 0;
  int slot = 0;
};

/// Everything a bot may base a decision on: what the screen shows at one moment.
struct Screen {
  double time = 0;                  // seconds since the run began
  std::optional<int> money;         // the purse's label; none while it shows no number
  std::optional<int> clock;         // the fight clock's seconds left; none while it shows no number
  std::vector<ButtonView> buttons;  // the purchase bar, in bar order (`buy I`)
  int padCount = 0;
  int padSlots = 0;                 // slots of every pad
  int selectedPad = -1;             // the highlighted pad; -1 while none is
  std::vector<CellView> cells;      // in the board's order (`drag-cell I`)
  std::vector<bool> markedLanes;    // per pad: the boss has marked that pad's lane on the field
  int fieldLines = 0;               // lines of the player's field; 0 while there is no field
  int linesStanding = 0;            // of them, those that have not collapsed

  /// The number of cells standing on pad `pad`.
  int CellsOn(int pad) const;
  /// Whether any purchase button is on: the bar switches off while the selected pad is full.
  bool AnyButtonOn() const;
  /// Whether the lane of pad `pad` is marked.
  bool Marked(int pad) const { return pad >= 0 && pad < static_cast<int>(markedLanes.size()) && markedLanes[pad]; }
};

/// A player: looks at the screen whenever it is free to act and answers with one input, or with
/// nothing when it sees nothing to do. How often it looks is its entry in Bots.cpp; what it draws
/// at random comes from its own generator, seeded with the run's seed (BotRandom.h).
class Bot {
 public:
  virtual ~Bot() = default;
  virtual std::optional<std::string> Act(const Screen& screen) = 0;
};

// The inputs, spelled as the script driver reads them.
std::string Buy(int button);
std::string SelectPad(int pad);
std::string DragToCell(int cell, int target);
std::string DragToPad(int cell, int pad);
std::string DragToTrash(int cell);

}  // namespace lastline::bots
