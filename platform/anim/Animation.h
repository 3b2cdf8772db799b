#pragma once
#include <vector>

#include "platform/core/FrameSystem.h"

namespace ll {

class Animator;
class World;

/// Advances every live Animator in the frame's animation phase, in the order they were created
/// (world.Get<Animation>()).
class Animation : public FrameSystem {
 public:
  explicit Animation(World&) {}
  void AnimationPhase(float scaledDelta) override;

  /// Called by Animator's creation step and destructor.
  void Add(Animator& animator) { animators_.push_back(&animator); }
  void Remove(Animator& animator);

 private:
  std::vector<Animator*> animators_;  // creation order
};

}  // namespace ll
