#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace ll {

class World;

/// The topmost active element under `point` (canvas pixels) whose rectangle contains it and which
/// has an image or label that catches hits; nullptr when there is none. Topmost = last in the
/// hierarchy's drawing order: later roots and siblings over earlier ones, children over their
/// parents. The drag layer draws its elements later still without changing this order.
/// Warning: the pointer is good only for the current step.
GameObject* HitTest(World& world, Vec2 point);

/// The nearest object, from `from` up through its parents, with a component implementing H.
template <class H>
GameObject* NearestHandler(GameObject* from) {
  for (GameObject* o = from; o; o = o->Parent())
    if (o->GetComponent<H>()) return o;
  return nullptr;
}

}  // namespace ll
