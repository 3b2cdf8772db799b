#include "platform/anim/Animation.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

namespace ll {

void Animation::RunPhase(const FrameTime& time) {
  // Events may create animators; those join from the next frame.
  std::size_t count = animators_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Animator* a = animators_[i];
    if (!a->Object().IsDestroyed() && a->Object().ActiveInHierarchy()) a->Advance(time.delta);
  }
}

void Animation::Remove(Animator& animator) { std::erase(animators_, &animator); }

}  // namespace ll
