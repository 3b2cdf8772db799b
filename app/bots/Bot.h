#pragma once
// A bot plays as a player does: it reads the screen and answers with one input at a time, written
// as a `--script` command; the sim aims it at what the screen showed and plays it as a finger's
// pointer events a reaction later.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lastline::bots {

/// A point of the screen in canvas pixels, where the pointer presses.
struct Point {
  float x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

/// One purchase button as the bar shows it: its price, whether it is on, and the unit on offer
/// (the face).
struct ButtonView {
  int price = 0;
  bool enabled = false;
  std::string_view record;  // the unit record's id
};

/// One cell as the board shows it: its unit (the face), grade, pad and slot, where its body is and
/// how much of its wait is left (its shade).
struct CellView {
  CellView() = default;
  CellView(std::string_view record, int grade, int pad, int slot, Point at = {}, float waitLeft = 0)
      : record(record), grade(grade), pad(pad), slot(slot), at(at), waitLeft(waitLeft) {}

  std::string_view record;  // the unit record's id, which the face tells apart
  int grade = 0;
  int pad = 0;
  int slot = 0;
  Point at;                 // the body's centre
  float waitLeft = 0;       // the share of the wait still to run, 1 when bought, 0 as it leaves
};

/// A boss on the field: where it stands.
struct BossView {
  Point at;
};

/// One slot of the skill bar: the kind its icon shows ("vLeft", "Target", …; empty for a blank
/// slot) and the way its knockback arrow points ("Up", "Down", "Left", "Right"; empty for none).
struct SkillView {
  std::string_view kind;
  std::string_view arrow;
};

/// A mark the boss has shown on the field: its place and size on screen, its shape, and whether it
/// flickers (the strike is winding up) or stands steady (charging).
struct MarkView {
  Point at;       // the centre
  Point size;     // width and height
  bool band = false;  // a band across the field; else a circle
  bool flickering = false;
};

/// The player's units standing in one lane, of one unit and grade, as their looks tell.
struct UnitsView {
  int lane = 0;  // the pad whose lane they walk up
  std::string_view record;
  int grade = 0;
  int count = 0;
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
  std::vector<MarkView> marks;      // every mark shown
  int fieldLines = 0;               // lines of the player's field (the wall's health as shown); 0 while there is no field
  int linesStanding = 0;            // of them, those that have not collapsed
  std::vector<BossView> bosses;     // on the field, in the order they came on
  int barFollows = -1;              // the boss the health bar follows: the last to come on; -1 while none stands
  std::optional<double> bossHp;     // the health bar's number; none while it shows none
  std::optional<int> phaseBanner;   // the phase the banner shows while it is on screen
  std::vector<SkillView> skills;    // the skill bar's slots, the boss's current action first
  float firstSkillFill = 0;         // the first slot's fill, which empties as the current action charges
  std::vector<std::string> toasts;  // the floating messages on screen ("Not Enough Money", "WIN", "LOSE")
  std::vector<UnitsView> units;     // by lane, then in the order they first came on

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
