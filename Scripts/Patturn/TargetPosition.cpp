/*
 * Places a strike mark on the field and drives its indicator. OnGizmo records the shape, shows its
 * sprite and re-arms Flick, which then blinks that same shape through a routine. Init stores the
 * base that GetPosition combines with a row height, and UpdateNowTop moves the object there.
 * Hiding the indicator also ends a blink, because the routine tests for it before every pass.
 */
#include "Scripts/Patturn/TargetPosition.h"

#include <string>

#include "Scripts/Data/EnumText.h"
#include "platform/core/World.h"

namespace {
constexpr float kSteadyAlpha = 0.3f;
constexpr float kBrightAlpha = 0.5f;
constexpr float kDimAlpha = 0.1f;
constexpr float kFirstHalf = 0.15f;  // seconds; each bright-and-dim pair is this much shorter
constexpr float kHalfShrink = 0.022f;

void SetAlpha(ll::SpriteRenderer& sprite, float alpha) { sprite.color.a = alpha; }
}  // namespace

ll::SpriteRenderer* TargetPosition::Gizmo(RangeShape shape) const {
  // The enum's number is the index into gizmoObjects, so the authored order of that list must
  // match RangeShape.
  auto index = static_cast<std::size_t>(shape);
  if (index < gizmoObjects.size() && gizmoObjects[index]) return gizmoObjects[index].TryGet();
  GetWorld().GetLog().Error(Object().Path() + ": TargetPosition has no indicator for rangeShape " + EnumName(shape));
  return nullptr;
}

void TargetPosition::OnGizmo(RangeShape rangeShape, ll::Vec3 scale) {
  _nowRangeShape = rangeShape;
  // The old blink is stopped before the lookup, so it cannot overwrite the steady alpha below, and
  // it stays stopped even if the new shape has no indicator.
  if (flickRoutine) StopRoutine(flickRoutine);
  flickRoutine = {};
  startFlicking = false;
  ll::SpriteRenderer* gizmo = Gizmo(rangeShape);
  if (!gizmo) return;
  SetAlpha(*gizmo, kSteadyAlpha);
  gizmo->Object().SetActive(true);
  gizmo->Object().SetLocalScale(scale);
}

void TargetPosition::OffAllGizmo() {
  for (auto& gizmo : gizmoObjects)
    if (gizmo) gizmo->Object().SetActive(false);
}

void TargetPosition::Init() {
  OffAllGizmo();
  initPos = Object().Position();
  nowTop = 0;
}

ll::Vec3 TargetPosition::GetPosition(int index) const {
  // Without authored rows the mark stays at its base height. With three rows, index 5 gives the
  // third and index -1 the first.
  if (fieldY.empty()) return initPos;
  auto row = static_cast<std::size_t>(index < 0 ? 0 : index);
  float y = row < fieldY.size() ? fieldY[row] : fieldY.back();
  return {initPos.x, y, initPos.z};
}

void TargetPosition::Flick() {
  if (startFlicking) return;
  startFlicking = true;
  flickRoutine = StartRoutine(Flicking());
}

ll::Routine TargetPosition::Flicking() {
  float half = kFirstHalf;
  ll::SpriteRenderer* shown = Gizmo(_nowRangeShape);
  if (!shown) co_return;
  // The routine holds a Ref, not the raw pointer, and tests it after the waits because the sprite
  // may be destroyed while it is suspended.
  ll::Ref<ll::SpriteRenderer> gizmo = shown;
  // Once the halves are used up every wait lasts one frame: the mark blinks as fast as it can.
  while (gizmo && gizmo->Object().ActiveSelf()) {
    SetAlpha(*gizmo, kBrightAlpha);
    ll::Wait bright{half};
    co_await bright;
    if (!gizmo) co_return;
    SetAlpha(*gizmo, kDimAlpha);
    ll::Wait dim{half};
    co_await dim;
    // The half runs 0.15, 0.128, 0.106 and so on to 0.018 in the seventh pass, about 1.18 seconds
    // in all, and is negative from the eighth.
    half -= kHalfShrink;
  }
}
