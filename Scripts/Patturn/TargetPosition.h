#pragma once
#include <vector>

#include "Scripts/Data/RangeShape.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/SpriteRenderer.h"

/// One numbered place the boss's skills strike: it shows an indicator of the skill's shape and
/// stands, for every top line of the player's field, at that line's row.
class TargetPosition : public ll::Component {
 public:
  std::vector<ll::Ref<ll::SpriteRenderer>> gizmoObjects;  // indicators by RangeShape: circle, rectangle
  std::vector<float> fieldY;  // world y of this position for each top line index of the field

  ll::Vec3 initPos;  // the base; only its x and z are used
  int nowTop = 0;
  bool startFlicking = false;  // a flick has started since the indicator was last drawn
  RangeShape _nowRangeShape = RangeShape::Circle;
  ll::RoutineHandle flickRoutine;

  void Start() override { OffAllGizmo(); }
  /// Shows the indicator of `rangeShape` steady at alpha 0.3 and scaled to `scale`; stops a flick.
  void OnGizmo(RangeShape rangeShape, ll::Vec3 scale);
  void OffAllGizmo();
  /// Takes the current place as the base, hides the indicators and goes back to the top line 0.
  void Init();
  /// The row of top line `index`, at the base's x and z. Past the last row (the field has fallen)
  /// the last row stands.
  ll::Vec3 GetPosition(int index) const;
  ll::Vec3 GetNowTopPosition() const { return GetPosition(nowTop); }
  /// Takes effect the next time the position is placed.
  void SetTop(int top) { nowTop = top; }
  void UpdateNowTop() { Object().SetPosition(GetNowTopPosition()); }
  /// Starts blinking the indicator drawn last, once per drawing.
  void Flick();

  static void Describe(ll::Fields<TargetPosition>& f) {
    LL_FIELD(f, gizmoObjects);
    LL_FIELD(f, fieldY);
  }

 private:
  /// The indicator of that shape, or nullptr with an error line when there is none.
  ll::SpriteRenderer* Gizmo(RangeShape shape) const;
  ll::Routine Flicking();
};
