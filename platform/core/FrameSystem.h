#pragma once

namespace ll {

/// A platform subsystem that takes part in the frame (input, animation, rendering, ...).
/// The World owns each one, creates it on first use and calls the phases in creation order.
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  /// Deliver pointer events queued since the last frame.
  virtual void PointerPhase() {}
  /// Advance by the scaled delta and fire what is due.
  virtual void AnimationPhase(float /*scaledDelta*/) {}
  /// Draw the frame.
  virtual void RenderPhase() {}
};

}  // namespace ll
