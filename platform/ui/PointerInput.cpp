#include "platform/ui/PointerInput.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/HitTest.h"

namespace ll {

namespace {

// Every component of `target` implementing H hears the event. Components are only added, never
// removed, while a frame runs, so an index loop over the count at the start stays valid.
template <class H>
void Send(GameObject* target, void (H::*call)(const PointerEvent&), const PointerEvent& event) {
  if (!target) return;
  const std::size_t count = target->Components().size();
  for (std::size_t i = 0; i < count; ++i)
    if (auto* handler = dynamic_cast<H*>(target->Components()[i].get())) (handler->*call)(event);
}

float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

void PointerInput::RunPhase(const FrameTime&) {
  // Events that handlers queue while these are delivered wait for the next frame.
  delivering_.swap(queue_);
  for (const Raw& raw : delivering_) {
    Pointer* pointer = Find(raw.fingerId);
    switch (raw.kind) {
      case Kind::Down:
        // A finger cannot go down twice: finish the press we missed the end of.
        if (pointer) Release(*pointer, pointer->event.position);
        Press(raw.fingerId, raw.position);
        break;
      case Kind::Move:
        if (pointer) Motion(*pointer, raw.position);
        break;
      case Kind::Up:
        if (pointer) Release(*pointer, raw.position);
        break;
    }
  }
  delivering_.clear();
}

PointerInput::Pointer* PointerInput::Find(int fingerId) {
  auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](const Pointer& p) { return p.event.fingerId == fingerId; });
  return it == pointers_.end() ? nullptr : &*it;
}

void PointerInput::Press(int fingerId, Vec2 position) {
  GameObject* hit = HitTest(world_, position);
  Pointer pointer;
  pointer.event.fingerId = fingerId;
  pointer.event.position = pointer.event.pressPosition = position;
  pointer.event.pressed = hit;
  pointer.dragTarget = NearestHandler<DragHandler>(hit);
  GameObject* clickable = NearestHandler<PointerClickHandler>(hit);
  // A button disabled when pressed stays deaf to this press even if it is enabled before the release.
  if (auto* button = clickable ? clickable->GetComponent<Button>() : nullptr; !button || button->IsInteractable())
    pointer.clickTarget = clickable;
  PointerEvent event = pointer.event;
  pointers_.push_back(std::move(pointer));  // counted as down while its handlers run
  Send(NearestHandler<PointerDownHandler>(hit), &PointerDownHandler::OnPointerDown, event);
}

bool PointerInput::DraggingOver(const Rect& area) const {
  for (const Pointer& pointer : pointers_)
    if (pointer.dragging && area.Contains(pointer.event.position)) return true;
  return false;
}

void PointerInput::Motion(Pointer& pointer, Vec2 position) {
  pointer.event.delta = position - pointer.event.position;
  pointer.event.position = position;
  if (!pointer.dragging && pointer.dragTarget && Distance(position, pointer.event.pressPosition) > kDragThreshold) {
    pointer.dragging = true;
    pointer.event.dragged = pointer.dragTarget;
    // Handlers only read the copy: they may queue input, which never touches pointers_ now.
    PointerEvent begin = pointer.event;
    Send(pointer.dragTarget.TryGet(), &BeginDragHandler::OnBeginDrag, begin);
  }
  if (pointer.dragging) {
    PointerEvent drag = pointer.event;
    Send(pointer.dragTarget.TryGet(), &DragHandler::OnDrag, drag);
  }
}

void PointerInput::Release(Pointer& pointer, Vec2 position) {
  pointer.event.delta = position - pointer.event.position;
  pointer.event.position = position;
  const PointerEvent event = pointer.event;
  const bool dragging = pointer.dragging;
  const Ref<GameObject> clickTarget = pointer.clickTarget;
  const Ref<GameObject> dragTarget = pointer.dragTarget;
  // The finger is up before its handlers run, so they see the touch count without it.
  pointers_.erase(pointers_.begin() + (&pointer - pointers_.data()));

  GameObject* under = HitTest(world_, position);
  if (dragging) {
    // Drop first, then end of drag: the board decides what a drop did before the drag is closed.
    Send(NearestHandler<DropHandler>(under), &DropHandler::OnDrop, event);
    Send(dragTarget.TryGet(), &EndDragHandler::OnEndDrag, event);
  } else if (clickTarget && NearestHandler<PointerClickHandler>(under) == clickTarget.TryGet()) {
    Send(clickTarget.TryGet(), &PointerClickHandler::OnPointerClick, event);
  }
}

}  // namespace ll
