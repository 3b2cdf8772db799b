#pragma once
#include <cstddef>

#include "platform/core/Time.h"

namespace ll {

class ContentDb;

/// A platform subsystem the World owns: made on first use (world.Get<S>()), destroyed with it.
class Subsystem {
 public:
  virtual ~Subsystem() = default;
  /// The world's content is being replaced by `next`: whatever is kept by the address of an
  /// asset of `old` must go (or move to its twin in `next`), as `next` may reuse the address.
  virtual void ReplaceContent(const ContentDb* old, const ContentDb& next) {
    (void)old;
    (void)next;
  }
};

/// The frame's subsystem phases. World::Step runs them at fixed places of the frame; each is the
/// phase of the one subsystem it names, and does nothing in a world that has not made it.
enum class FramePhase {
  PointerInput,  // deliver the pointer events queued since the last frame
  Animation,     // advance the state machines by the scaled delta and fire their events
  Audio,         // bring the playing voices to their sources' volumes
  Render,        // draw and present what the frame left
};
inline constexpr std::size_t kFramePhaseCount = 4;

/// A subsystem that runs one phase of the frame, named by its `static constexpr FramePhase kPhase`.
class FrameSystem : public Subsystem {
 public:
  virtual void RunPhase(const FrameTime& time) = 0;
};

}  // namespace ll
