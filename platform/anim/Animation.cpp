#include "platform/anim/Animation.h"

#include <bit>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefetch.h"

namespace ll {

void Animation::RunPhase(const FrameTime& time) {
  // Events may create animators; those join from the next frame. They may wake or put to sleep
  // any animator: the bits are read again after every advance.
  running_ = true;
  std::size_t count = animators_.size();
  for (std::size_t word = 0; word * kBits < count; ++word) {
    std::uint64_t due = awake_[word];
    while (due) {
      std::size_t at = word * kBits + static_cast<std::size_t>(std::countr_zero(due));
      if (at >= count) break;
      LoadAhead(
          animators_, at, [](const Animator& ahead) { return ReadSpan{&ahead.object_, &ahead.held_}; },
          [](const Animator& ahead) { return &ahead.Object(); });
      Animator* a = animators_[at];
      if (!a->Object().IsDestroyed() && a->Object().ActiveInHierarchy()) a->Advance(time.delta);
      std::size_t next = at % kBits + 1;
      due = next == kBits ? 0 : awake_[word] & (~std::uint64_t{0} << next);
    }
  }
  running_ = false;
}

void Animation::Add(Animator& animator) {
  animator.place_ = animators_.size();
  if (animators_.size() % kBits == 0) awake_.push_back(0);
  animators_.push_back(&animator);
  SetAwake(animator, true);
}

void Animation::Remove(Animator& animator) {
  SetAwake(animator, false);
  animators_[animator.place_] = nullptr;
  if (++holes_ * 2 > animators_.size() && !running_) CloseUp();
}

void Animation::SetAwake(Animator& animator, bool awake) {
  std::uint64_t bit = std::uint64_t{1} << (animator.place_ % kBits);
  std::uint64_t& word = awake_[animator.place_ / kBits];
  word = awake ? word | bit : word & ~bit;
}

// In place: an animator only ever moves down, to a place whose bit was read already.
void Animation::CloseUp() {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < animators_.size(); ++i) {
    Animator* a = animators_[i];
    bool awake = awake_[i / kBits] >> (i % kBits) & 1;
    awake_[i / kBits] &= ~(std::uint64_t{1} << (i % kBits));
    if (!a) continue;
    a->place_ = kept;
    animators_[kept++] = a;
    SetAwake(*a, awake);
  }
  animators_.resize(kept);
  awake_.resize((kept + kBits - 1) / kBits);
  holes_ = 0;
}

}  // namespace ll
