/*
 * Builds a world holding the fixture stage and turns a test's wishes into calls on the board or
 * pointer events fed to that world. Construction loads the content, creates the scene and runs one
 * frame, so the runner and its board are ready when the test begins. Pointer events only take
 * effect in a world step, which is why the gestures here step the world themselves. Results are
 * read back as plain values: cells as record, pad and slot, and sounds as the labels played since
 * the last look.
 */
#include "tests/merge/BoardFixture.h"

#include <gtest/gtest.h>

#include <ostream>

#include "Scripts/Managers/SoundManager.h"
#include "Scripts/UI/TextSpawner.h"
#include "app/Session.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SilentAudio.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/RectTransform.h"

namespace boardtest {

namespace {
// The ids Cells tries when it turns a record pointer back into an id; a cell of any other record
// is listed as "?".
const char* const kRecords[] = {"data/sword1", "data/sword2", "data/bow1", "data/bow2", "data/unit"};

ll::Vec2 CentreOf(const ll::GameObject& object) { return object.GetComponent<ll::RectTransform>()->ScreenRect().Center(); }
}  // namespace

std::ostream& operator<<(std::ostream& out, const Placed& placed) {
  return out << "{" << placed.record << " pad " << placed.pad << " slot " << placed.slot << "}";
}

// The log sink is attached before the scene exists, so lines logged by the very first stage start
// are kept too. The static instances outlive a board and are reset before the new scene is built.
Board::Board(int money, std::ostream* trace) {
  db_ = lastline::LoadContent(LASTLINE_FIXTURES "/stage", errors_);
  EXPECT_FALSE(errors_.HasErrors()) << errors_.All().front().ToString();
  world_.SetContent(db_.get());
  world_.GetLog().AddSink([this](ll::LogLevel, std::string_view line) { logged_.emplace_back(line); });
  SoundManager::Instance.Reset();
  TextSpawner::Instance.Reset();
  world_.GetTrace().SetOutput(trace);
  world_.InstantiateScene("Stage");
  runner_ = world_.FindFirst<StageRunner>();
  Step();  // the runner's first frame starts stage 1
  Purse().AddMoney(money);
  // Drops the sounds of the start, so the test's first call returns only what it caused itself.
  NewSounds();
}

const EntityData& Board::Record(const std::string& id) const {
  const EntityData* record = db_->Get<EntityData>(id);
  if (!record) throw std::runtime_error("no record " + id);
  return *record;
}

// A new cell goes to the selected pad, so the pad is selected first and stays selected afterwards.
// The redraw then gives the cell its slot.
Cell& Board::Place(const std::string& record, int pad) {
  Pads().SelectPad(pad);
  Cell* cell = Spawner().CreateCell(Record(record));
  if (!cell) throw std::runtime_error("no cell made for " + record);
  Spawner().RedrawCells();
  return *cell;
}

// Records are matched by address, not by content: a cell points at the record inside the content
// database.
std::vector<Placed> Board::Cells() const {
  std::vector<Placed> placed;
  for (const auto& cell : runner_->cellSpawner->cells) {
    std::string id = "?";
    for (const char* candidate : kRecords)
      if (db_->Get<EntityData>(candidate) == cell->Data()) id = candidate;
    placed.push_back({id, cell->PadIndex(), cell->Slot()});
  }
  return placed;
}

void Board::Step(int frames) {
  for (int i = 0; i < frames; ++i) world_.Step(kFrame);
}

// Rounds to the nearest frame: 2.5 s gives 150.5, cut to 150 frames. Without the half, a quotient
// just under a whole number would lose a frame.
void Board::Advance(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5)); }

void Board::Drag(ll::Vec2 from, ll::Vec2 to) {
  auto& input = world_.Get<ll::PointerInput>();
  input.Down(0, from);
  Step();
  // The extra 40 units also make a drag with equal ends move, as when a cell is dropped on itself.
  input.Move(0, from + (to - from) * 0.5f + ll::Vec2{0, 40});  // well past the drag threshold
  Step();
  input.Move(0, to);
  Step();
  input.Up(0, to);
  Step();
}

void Board::Tap(ll::Vec2 at) {
  auto& input = world_.Get<ll::PointerInput>();
  input.Down(0, at);
  input.Up(0, at);
  Step();
}

ll::Vec2 Board::BodyOf(std::size_t cell) { return CentreOf(CellAt(cell).dragImage->Object()); }

// Three units in from the corner with the largest x and the smallest y.
ll::Vec2 Board::MarginOf(int pad) {
  const ll::Rect r = Pads().Pad(pad)->GetComponent<ll::RectTransform>()->ScreenRect();
  return {r.max.x - 3, r.min.y + 3};
}

ll::Vec2 Board::TrashPoint() { return CentreOf(Spawner().trashCan->Object()); }

// The list of played sounds keeps growing; soundsSeen_ marks how far earlier calls have read.
std::vector<std::string> Board::NewSounds() {
  const auto& played = world_.Get<ll::Audio>().Silent()->Played();
  std::vector<std::string> sounds;
  for (std::size_t i = soundsSeen_; i < played.size(); ++i) sounds.push_back(played[i].label);
  soundsSeen_ = played.size();
  return sounds;
}

}  // namespace boardtest
