/*
 * Splits a phase change in two: a health report only sets a latch, and a later UpdateNext advances
 * the number and rearms.
 */
#include "Scripts/Entity/BossPhase.h"

#include <string>

#include "Scripts/Data/DecimalText.h"
#include "Scripts/Entity/PhaseAction.h"
#include "platform/core/World.h"

void BossPhase::Init(float hpPercentToNext) {
  _phase = 0;
  _hpPercentToNext = hpPercentToNext;
  canUpdateNext = false;
  PlayBanner();
}

void BossPhase::UpdatePhase(float percent) {
  // With 0.5 armed, 0.6 returns and 0.5 latches; further reports before the switch still advance
  // only one phase.
  if (percent > _hpPercentToNext) return;
  ll::World::Current().GetLog().Info("percent: " + DecimalText(percent));
  canUpdateNext = true;
}

void BossPhase::UpdateNext(float percent) {
  _hpPercentToNext = percent;
  canUpdateNext = false;
  ++_phase;
  PlayBanner();
}

void BossPhase::PlayBanner() const {
  if (PhaseAction::Instance) PhaseAction::Instance->Play("Phase" + std::to_string(_phase));
}
