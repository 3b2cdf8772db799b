#pragma once
#include <vector>

#include "platform/core/FrameSystem.h"
#include "platform/core/Math.h"
#include "platform/core/Rect.h"
#include "platform/ui/PointerEvent.h"

namespace ll {

class World;

/// The pointer path: raw finger events queue here and are delivered in the World's pointer phase,
/// in arrival order, as presses, drags, drops and clicks on interface elements.
/// Reach it with world.Get<PointerInput>(). The mouse is finger 0.
class PointerInput : public FrameSystem {
 public:
  static constexpr FramePhase kPhase = FramePhase::PointerInput;
  /// Distance in canvas pixels a press must move before it becomes a drag.
  static constexpr float kDragThreshold = 10;

  explicit PointerInput(World& world) : world_(world) {}

  /// Queues a finger touching (a mouse button going down) at `position` (canvas pixels).
  void Down(int fingerId, Vec2 position) { queue_.push_back({Kind::Down, fingerId, position}); }
  /// Queues a finger moving; ignored when that finger is not down.
  void Move(int fingerId, Vec2 position) { queue_.push_back({Kind::Move, fingerId, position}); }
  /// Queues a finger lifting; ignored when that finger is not down.
  void Up(int fingerId, Vec2 position) { queue_.push_back({Kind::Up, fingerId, position}); }

  /// Fingers down, as of the events delivered so far.
  int TouchCount() const { return static_cast<int>(pointers_.size()); }
  /// Whether a finger that drags now is inside `area` (canvas pixels), as of the events delivered so far.
  bool DraggingOver(const Rect& area) const;

  /// Delivers the queued events: presses, drags, drops (before the drag's end) and clicks.
  void RunPhase(const FrameTime&) override;

 private:
  enum class Kind { Down, Move, Up };
  struct Raw {
    Kind kind;
    int fingerId;
    Vec2 position;
  };
  struct Pointer {
    PointerEvent event;
    Ref<GameObject> clickTarget;  // the button-like element the press may click
    Ref<GameObject> dragTarget;   // the draggable element the press may drag
    bool dragging = false;
  };

  Pointer* Find(int fingerId);
  void Press(int fingerId, Vec2 position);
  void Motion(Pointer& pointer, Vec2 position);
  void Release(Pointer& pointer, Vec2 position);

  World& world_;
  std::vector<Raw> queue_;
  std::vector<Raw> delivering_;  // kept to reuse its storage from frame to frame
  std::vector<Pointer> pointers_;
};

}  // namespace ll
