/*
 * Plays the merge board by aiming pointer events at screen points worked out from the live
 * objects. Each command pairs a check, which looks only at its words, with a run step, which looks
 * up the target in the world and logs through Fail when it is missing. Taps press and release
 * within one call, while a drag leaves its moves and its release to the driver's Later queue. The
 * run steps index their words without testing them, so they rely on the check having passed.
 */
#include "app/BoardCommands.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "Scripts/ButtonSpawner.h"
#include "Scripts/Merge/CellSpawner.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/PointerInput.h"

namespace lastline {

namespace {

constexpr int kFinger = 0;
// The first move of a drag goes this far from the press at least, well past the drag threshold,
// so that a drag that ends where it began (a cell dropped on itself) still becomes a drag.
constexpr float kFirstMove = 4 * ll::PointerInput::kDragThreshold;
// Spacing of the points tried when looking for a spot with no drop target.
constexpr float kSearchStep = 40;

// Takes the whole word or fails: "3" passes, while "3x", "-1", an empty word and a number too
// large for int do not. `out` may have been written even when the result is false.
bool ParseIndex(const std::string& word, int& out) {
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
  return ec == std::errc() && end == word.data() + word.size() && out >= 0;
}

// An empty result means the words are good; otherwise the usage text is the error.
std::string CheckIndex(const ScriptArgs& args, const char* usage) {
  int index = 0;
  return args.size() == 1 && ParseIndex(args[0], index) ? "" : usage;
}

// The size is tested before any word is read. After that, cell and pad must have a third word that
// is an index, and trash and none must not have one.
std::string CheckDrag(const ScriptArgs& args) {
  const char* usage = "expected drag-cell I cell J|pad K|trash|none";
  int index = 0;
  if (args.size() < 2 || !ParseIndex(args[0], index)) return usage;
  if (args[1] == "cell" || args[1] == "pad") return args.size() == 3 && ParseIndex(args[2], index) ? "" : usage;
  return args.size() == 2 && (args[1] == "trash" || args[1] == "none") ? "" : usage;
}

// For words a check has already accepted, which is why the result of the parse is not looked at.
int Index(const std::string& word) {
  int index = 0;
  ParseIndex(word, index);
  return index;
}

void Fail(ll::World& world, const std::string& what) { world.GetLog().Error("script: " + what); }

// An object with no RectTransform gives its own position, taken as a screen point.
ll::Vec2 Centre(const ll::GameObject& object) {
  const auto* rect = object.GetComponent<ll::RectTransform>();
  return rect ? rect->ScreenRect().Center() : object.Position().XY();
}

ll::GameObject* DropTargetAt(ll::World& world, ll::Vec2 point) {
  return ll::NearestHandler<ll::DropHandler>(ll::HitTest(world, point));
}

// A point whose drop lands on the pad itself: a slot or margin that no cell covers.
std::optional<ll::Vec2> FreePointOf(ll::World& world, const CellPad& pad) {
  // Slot centres come first, then the pad's four corners, 2 units inside the edge. A point counts
  // only if the drop target found there is the pad's own object, so one where something else would
  // take the drop is passed over.
  std::vector<ll::Vec2> candidates;
  for (const auto& slot : pad.cellTfs)
    if (slot) candidates.push_back(Centre(slot->Object()));
  if (const auto* rect = pad.GetComponent<ll::RectTransform>()) {
    const ll::Rect r = rect->ScreenRect();
    const float inset = 2;
    candidates.insert(candidates.end(), {{r.min.x + inset, r.min.y + inset}, {r.max.x - inset, r.min.y + inset},
                                         {r.min.x + inset, r.max.y - inset}, {r.max.x - inset, r.max.y - inset}});
  }
  for (ll::Vec2 point : candidates)
    if (DropTargetAt(world, point) == &pad.Object()) return point;
  return std::nullopt;
}

// A point where a release finds no drop target, also once the trash can shows during the drag.
std::optional<ll::Vec2> EmptySpot(ll::World& world, const CellSpawner& spawner) {
  const ll::Rect canvas = ll::CanvasRect();
  std::optional<ll::Rect> trash;
  if (spawner.trashCan)
    if (const auto* rect = spawner.trashCan->GetComponent<ll::RectTransform>()) trash = rect->ScreenRect();
  // From the middle of the battlefield outwards in rows, so that the spot is stable and obvious.
  for (float dy = 0; dy < canvas.Height(); dy += kSearchStep)
    for (float sign : {1.f, -1.f})
      for (float x = canvas.min.x + kSearchStep / 2; x < canvas.max.x; x += kSearchStep) {
        // Rows lie 40 apart on both sides of the centre line, and the points in a row start 20
        // from the left edge. dy grows beyond half the height, so the Contains test drops the rows
        // that fall outside the canvas.
        const ll::Vec2 point{x, canvas.Center().y + sign * dy};
        if (!canvas.Contains(point) || (trash && trash->Contains(point))) continue;
        if (!DropTargetAt(world, point)) return point;
      }
  return std::nullopt;
}

// Only the upper end is tested, here and in CellAt, because ParseIndex has already refused
// negative numbers.
const CellPad* PadAt(const CellPads* pads, int index) {
  return pads && index < pads->CellPadCount() ? pads->cellPads[index].TryGet() : nullptr;
}

const Cell* CellAt(const CellSpawner& spawner, int index) {
  if (index >= static_cast<int>(spawner.cells.size())) return nullptr;
  return spawner.cells[index].TryGet();
}

// Presses and drops on a cell both aim here: at its drag image when it has one, else at the cell's
// own object.
ll::Vec2 BodyCentre(const Cell& cell) { return Centre(cell.dragImage ? cell.dragImage->Object() : cell.Object()); }

// Where `drag-cell` releases, or nothing (with the reason) when the target does not exist now.
std::optional<ll::Vec2> DropPoint(ll::World& world, const CellSpawner& spawner, const ScriptArgs& args, std::string& why) {
  // Each branch either returns a point or fills `why` and falls through to the empty result. The
  // check lets four kinds through, so the branch that names no kind is "none".
  const std::string& kind = args[1];
  if (kind == "cell") {
    if (const Cell* target = CellAt(spawner, Index(args[2]))) return BodyCentre(*target);
    why = "no cell " + args[2];
  } else if (kind == "pad") {
    const CellPad* pad = PadAt(spawner._cellPads.TryGet(), Index(args[2]));
    if (!pad) why = "no pad " + args[2];
    else if (auto point = FreePointOf(world, *pad)) return point;
    else why = "no free point on pad " + args[2];
  } else if (kind == "trash") {
    if (spawner.trashCan) return Centre(spawner.trashCan->Object());
    why = "no trash can";
  } else if (auto point = EmptySpot(world, spawner)) {
    return point;
  } else {
    why = "no spot without a drop target";
  }
  return std::nullopt;
}

void Buy(ll::World& world, const ScriptArgs& args) {
  const ButtonSpawner* bar = world.FindFirst<ButtonSpawner>();
  // Counts down over the children that are not destroyed, so the index means the buttons still
  // there: with the first child destroyed, `buy 0` presses the second.
  int index = Index(args[0]);
  if (bar)
    for (ll::GameObject* button : bar->Object().Children())
      if (!button->IsDestroyed() && index-- == 0) return PressObject(world, *button);
  Fail(world, "buy: no purchase button " + args[0]);
}

void SelectPad(ll::World& world, const ScriptArgs& args) {
  const CellPad* pad = PadAt(world.FindFirst<CellPads>(), Index(args[0]));
  if (!pad) return Fail(world, "select-pad: no pad " + args[0]);
  // Prefers a point where the pad itself is the drop target; when there is none, the centre is
  // pressed anyway.
  const ll::Vec2 at = FreePointOf(world, *pad).value_or(Centre(pad->Object()));
  auto& input = world.Get<ll::PointerInput>();
  input.Down(kFinger, at);
  input.Up(kFinger, at);
}

void DragCell(ScriptDriver& driver, ll::World& world, const ScriptArgs& args) {
  const CellSpawner* spawner = world.FindFirst<CellSpawner>();
  const Cell* cell = spawner ? CellAt(*spawner, Index(args[0])) : nullptr;
  if (!cell) return Fail(world, "drag-cell: no cell " + args[0]);
  std::string why;
  // The target is settled before the press, so a failure leaves no finger down.
  const std::optional<ll::Vec2> target = DropPoint(world, *spawner, args, why);
  if (!target) return Fail(world, "drag-cell: " + why);
  const ll::Vec2 start = BodyCentre(*cell);
  ll::Vec2 first = start + (*target - start) * 0.5f;
  // The first move goes half way, unless that is too short. For a cell dropped on itself the half
  // way point is 0 from the start, so the move goes kFirstMove along y instead.
  if (std::hypot(first.x - start.x, first.y - start.y) < kFirstMove) first = start + ll::Vec2{0, kFirstMove};
  world.Get<ll::PointerInput>().Down(kFinger, start);
  // The press happens now, and the moves and the release follow on the next three feeds, one each.
  // The steps run after this call has returned, so they hold their points by value.
  driver.Later(1, [first](ll::World& w) { w.Get<ll::PointerInput>().Move(kFinger, first); });
  driver.Later(2, [to = *target](ll::World& w) { w.Get<ll::PointerInput>().Move(kFinger, to); });
  driver.Later(3, [to = *target](ll::World& w) { w.Get<ll::PointerInput>().Up(kFinger, to); });
}

}  // namespace

void AddBoardCommands(ScriptDriver& driver) {
  driver.AddCommand("buy", {[](const ScriptArgs& args) { return CheckIndex(args, "expected buy I"); }, Buy});
  driver.AddCommand("select-pad",
                    {[](const ScriptArgs& args) { return CheckIndex(args, "expected select-pad I"); }, SelectPad});
  // The command keeps a reference to the driver because DragCell needs Later, so the driver must
  // stay at the same address for as long as the command can run.
  driver.AddCommand("drag-cell", {CheckDrag, [&driver](ll::World& world, const ScriptArgs& args) {
                                    DragCell(driver, world, args);
                                  }});
}

}  // namespace lastline
