#include "app/BoardGestures.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>

#include "Scripts/ButtonSpawner.h"
#include "Scripts/Merge/CellSpawner.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/PointerInput.h"

namespace lastline {

namespace {

// The first move of a drag goes this far from the press at least, well past the drag threshold,
// so that a drag that ends where it began (a cell dropped on itself) still becomes a drag.
constexpr float kFirstMove = 4 * ll::PointerInput::kDragThreshold;
// Spacing of the points tried when looking for a spot with no drop target.
constexpr float kSearchStep = 40;


ll::Vec2 Centre(const ll::GameObject& object) {
  const auto* rect = object.GetComponent<ll::RectTransform>();
  return rect ? rect->ScreenRect().Center() : object.Position().XY();
}

ll::GameObject* DropTargetAt(ll::World& world, ll::Vec2 point) {
  return ll::NearestHandler<ll::DropHandler>(ll::HitTest(world, point));
}

// A point whose drop lands on the pad itself: a slot or margin that no cell covers.
std::optional<ll::Vec2> FreePointOf(ll::World& world, const CellPad& pad) {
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
        const ll::Vec2 point{x, canvas.Center().y + sign * dy};
        if (!canvas.Contains(point) || (trash && trash->Contains(point))) continue;
        if (!DropTargetAt(world, point)) return point;
      }
  return std::nullopt;
}

const CellPad* PadAt(const CellPads* pads, int index) {
  return pads && index >= 0 && index < pads->CellPadCount() ? pads->cellPads[index].TryGet() : nullptr;
}

const Cell* CellAt(const CellSpawner& spawner, int index) {
  if (index < 0 || index >= static_cast<int>(spawner.cells.size())) return nullptr;
  return spawner.cells[index].TryGet();
}

ll::Vec2 BodyCentre(const Cell& cell) { return Centre(cell.dragImage ? cell.dragImage->Object() : cell.Object()); }

// Where `drag-cell` releases, or nothing (with the reason) when the target does not exist now.
std::optional<ll::Vec2> DropPoint(ll::World& world, const CellSpawner& spawner, const ScriptArgs& args, std::string& why) {
  const std::string& kind = args[1];
  if (kind == "cell") {
    if (const Cell* target = CellAt(spawner, IndexOf(args[2]))) return BodyCentre(*target);
    why = "no cell " + args[2];
  } else if (kind == "pad") {
    const CellPad* pad = PadAt(spawner._cellPads.TryGet(), IndexOf(args[2]));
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

// A press and release at one point, in one frame.
std::vector<PointerStep> Tap(ll::Vec2 at) {
  return {{0, PointerStep::Kind::Down, at}, {0, PointerStep::Kind::Up, at}};
}

std::vector<PointerStep> BuyGesture(ll::World& world, const std::string& button, std::string& why) {
  const ButtonSpawner* bar = world.FindFirst<ButtonSpawner>();
  int index = IndexOf(button);
  if (bar)
    for (ll::GameObject* object : bar->Object().Children())
      if (index >= 0 && !object->IsDestroyed() && index-- == 0) return Tap(Centre(*object));
  why = "buy: no purchase button " + button;
  return {};
}

std::vector<PointerStep> SelectPadGesture(ll::World& world, const std::string& index, std::string& why) {
  const CellPad* pad = PadAt(world.FindFirst<CellPads>(), IndexOf(index));
  if (!pad) {
    why = "select-pad: no pad " + index;
    return {};
  }
  return Tap(FreePointOf(world, *pad).value_or(Centre(pad->Object())));
}

std::vector<PointerStep> DragGesture(ll::World& world, const ScriptArgs& args, std::string& why) {
  const CellSpawner* spawner = world.FindFirst<CellSpawner>();
  const Cell* cell = spawner ? CellAt(*spawner, IndexOf(args[0])) : nullptr;
  if (!cell) {
    why = "drag-cell: no cell " + args[0];
    return {};
  }
  const std::optional<ll::Vec2> target = DropPoint(world, *spawner, args, why);
  if (!target) {
    why = "drag-cell: " + why;
    return {};
  }
  const ll::Vec2 start = BodyCentre(*cell);
  ll::Vec2 first = start + (*target - start) * 0.5f;
  if (std::hypot(first.x - start.x, first.y - start.y) < kFirstMove) first = start + ll::Vec2{0, kFirstMove};
  return {{0, PointerStep::Kind::Down, start},
          {1, PointerStep::Kind::Move, first},
          {2, PointerStep::Kind::Move, *target},
          {3, PointerStep::Kind::Up, *target}};
}

}  // namespace

std::vector<PointerStep> BoardGesture(ll::World& world, const ScriptArgs& words, std::string& why) {
  if (words.empty()) return {};
  const ScriptArgs args(words.begin() + 1, words.end());
  if (words[0] == "buy" && args.size() == 1) return BuyGesture(world, args[0], why);
  if (words[0] == "select-pad" && args.size() == 1) return SelectPadGesture(world, args[0], why);
  if (words[0] == "drag-cell" && args.size() >= 2) return DragGesture(world, args, why);
  why = "not a board command: " + words[0];
  return {};
}

int IndexOf(const std::string& word) {
  int index = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), index);
  return ec == std::errc() && end == word.data() + word.size() && index >= 0 ? index : -1;
}

std::string PointerCommand(const PointerStep& step) {
  const char* kind = step.kind == PointerStep::Kind::Down ? "down" : step.kind == PointerStep::Kind::Move ? "move" : "up";
  // Hundredths of a pixel: what the line says is what the finger does, in the run and its replay.
  return fmt::format("pointer {} {:.2f} {:.2f}", kind, step.at.x, step.at.y);
}

}  // namespace lastline
