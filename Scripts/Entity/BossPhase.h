#pragma once

/// Which phase one boss fights in, and whether its health has come down to the phase's threshold.
/// The boss's health reports the fraction; the boss's attack step makes the switch.
class BossPhase {
 public:
  int _phase = 0;
  float _hpPercentToNext = 0;  // the armed threshold, as a health fraction
  bool canUpdateNext = false;  // latched once the threshold is reached; cleared by the switch

  /// Phase 0 with its threshold armed; the banner plays "Phase0".
  void Init(float hpPercentToNext);
  int NowPhase() const { return _phase; }
  bool canUpdateNextPhase() const { return canUpdateNext; }
  /// Latches the switch when `percent` is at or below the armed threshold.
  void UpdatePhase(float percent);
  /// Moves on one phase and arms `percent` as its threshold; the banner plays its state.
  void UpdateNext(float percent);

 private:
  void PlayBanner() const;
};
