/*
 * Refills one Screen object in place from the live game world, so that a bot sees what stands on
 * the board at that moment. Read goes through the stage runner's parts one after another and
 * empties or resets a figure whose part is absent, so that nothing from an earlier frame lingers.
 * Bosses and units are gathered first by FindCombatants into two shared lists, which the boss and
 * unit readers then use. The field reference is the one thing ReadField carries over between
 * calls.
 */
#include "app/sim/ScreenReader.h"

#include "Scripts/Entity/PhaseAction.h"
#include "app/sim/Displays.h"
#include "app/sim/MarksShown.h"

namespace lastline {

const bots::Screen& ScreenReader::Read() {
  bots::Screen& s = screen_;
  s.time = world_.Time().unscaledTime;
  const StageRunner* runner = Kept(world_, runner_);
  s.money = runner && runner->ingameCost ? MoneyShown(*runner->ingameCost) : std::nullopt;
  s.clock = runner && runner->ingameTimer ? ClockShown(*runner->ingameTimer) : std::nullopt;
  s.buttons.clear();
  if (runner && runner->buttonSpawner) ReadBar(*runner->buttonSpawner, names_, s.buttons);
  // Reset ahead of the pads, because the marked lanes further down are sized by padCount: if it
  // comes out as 5 and there is no attack position, markedLanes becomes five times false.
  s.padCount = s.padSlots = 0;
  s.selectedPad = -1;
  if (runner && runner->cellPads) ReadPads(*runner->cellPads, s);
  s.cells.clear();
  if (runner && runner->cellSpawner) ReadCells(*runner->cellSpawner, names_, s.cells);
  if (runner && runner->attackPosition && runner->playerEntitySpawner)
    ReadMarkedLanes(*runner->attackPosition, *runner->playerEntitySpawner, s.padCount, s.markedLanes);
  else
    s.markedLanes.assign(static_cast<std::size_t>(s.padCount), false);
  const ll::Camera* camera = Kept(world_, camera_);
  s.marks.clear();
  if (runner && runner->attackPosition) ReadMarks(*runner->attackPosition, camera, s.marks);
  s.fieldLines = s.linesStanding = 0;
  if (runner) ReadField(*runner);
  // Has to come before ReadBosses and units_.Read, which take the lists it fills; in the other
  // order they would work on pointers gathered in the previous Read.
  FindCombatants();
  ReadBosses(runner, camera);
  s.units.clear();
  if (runner && runner->playerEntitySpawner) units_.Read(unitsOnField_, *runner->playerEntitySpawner, names_, s.units);
  ReadToasts(s.toasts);
  return s;
}

// Bosses and units are made at the root of the scene: looking there is much cheaper than through
// every component.
void ScreenReader::FindCombatants() {
  bossesOnField_.clear();
  unitsOnField_.clear();
  for (const ll::GameObject* root : world_.Roots()) {
    if (root->IsDestroyed() || !root->ActiveInHierarchy()) continue;
    // An object is filed once: with a Boss component it is not looked at as a Unit.
    if (const auto* boss = root->GetComponent<Boss>()) bossesOnField_.push_back(boss);
    else if (const auto* unit = root->GetComponent<Unit>()) unitsOnField_.push_back(unit);
  }
}

void ScreenReader::ReadBosses(const StageRunner* runner, const ll::Camera* camera) {
  bots::Screen& s = screen_;
  bosses_.Read(bossesOnField_, camera, s);
  const BossSpawner* spawner = runner ? runner->bossSpawner.TryGet() : nullptr;
  s.bossHp = spawner && spawner->bossHpUI ? BarNumberShown(*spawner->bossHpUI) : std::nullopt;
  s.phaseBanner = PhaseAction::Instance ? PhaseBannerShown(PhaseAction::Instance->Object()) : std::nullopt;
  s.skills.clear();
  s.firstSkillFill = 0;
  if (runner && runner->skillIconUI) ReadSkillBar(*runner->skillIconUI, s);
}

void ScreenReader::ReadField(const StageRunner& runner) {
  // Every stage builds its field afresh under the spawner; the one in use is the newest.
  if (field_ && field_->Object().IsDestroyed()) field_.Reset();
  // The children are searched only while no live field is held. Going from the last child
  // backwards meets the newest first, and the loop stops at the first undestroyed child that has a
  // PlayerField.
  if (!field_ && runner.playerFieldSpawner) {
    const auto& built = runner.playerFieldSpawner->Object().Children();
    for (auto it = built.rbegin(); it != built.rend() && !field_; ++it)
      if (!(*it)->IsDestroyed()) field_ = (*it)->GetComponent<PlayerField>();
  }
  if (const PlayerField* field = field_.TryGet()) {
    const LinesShown lines = FieldLinesShown(*field);
    screen_.fieldLines = lines.lines;
    screen_.linesStanding = lines.standing;
  }
}

}  // namespace lastline
