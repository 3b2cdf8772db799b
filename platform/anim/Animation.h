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
  static constexpr FramePhase kPhase = FramePhase::Animation;

  explicit Animation(World&) {}
  /// Advances every live, active animator by the frame's scaled delta.
  void RunPhase(const FrameTime& time) override;

  /// Called by Animator's creation step and destructor.
  void Add(Animator& animator) { animators_.push_back(&animator); }
  void Remove(Animator& animator);

 private:
  std::vector<Animator*> animators_;  // creation order
};

}  // namespace ll
