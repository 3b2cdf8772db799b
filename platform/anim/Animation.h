#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/FrameSystem.h"

namespace ll {

class Animator;
class World;

/// Advances every live Animator in the frame's animation phase, in the order they were created
/// (world.Get<Animation>()). An animator held at the end of its state sleeps, unvisited, until it
/// plays again.
class Animation : public FrameSystem {
 public:
  static constexpr FramePhase kPhase = FramePhase::Animation;

  explicit Animation(World&) {}
  /// Advances every awake, live, active animator by the frame's scaled delta.
  void RunPhase(const FrameTime& time) override;

  /// Called by Animator's creation step and destructor; each leaves in O(1), the order kept.
  void Add(Animator& animator);
  void Remove(Animator& animator);
  /// Called by Animator when it is held at the end of a state, and when it plays again.
  void SetAwake(Animator& animator, bool awake);

 private:
  static constexpr std::size_t kBits = 64;
  void CloseUp();

  std::vector<Animator*> animators_;  // creation order; null where one left
  std::vector<std::uint64_t> awake_;  // a bit for each place in animators_
  std::size_t holes_ = 0;
  bool running_ = false;
};

}  // namespace ll
