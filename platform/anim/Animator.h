#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationController.h"
#include "platform/content/Codec.h"
#include "platform/core/Component.h"

namespace ll {

class Animation;

/// Plays an Animation asset on its object: advances the current state by the scaled delta (in the
/// frame's animation phase), fires its events on the object's components and applies its tracks.
/// Warning: a state with an offset, rotation or scale track owns that part of the object's local
/// transform (relative to how it stood at the creation step); put such animators on a child that
/// nothing else moves. A non-looping state that ends with no state to follow holds its last frame
/// and the animator sleeps until it plays again: a controller swapped meanwhile shows from then on.
class Animator : public Component {
 public:
  const AnimationController* controller = nullptr;
  float speed = 1;  // multiplies the scaled delta; 0 or less pauses

  static void Describe(Fields<Animator>& f) {
    LL_FIELD(f, controller);
    LL_FIELD(f, speed);
  }
  ~Animator() override;
  void Awake() override;

  /// Enters the named state from its start; with `fromStart` false, playing the current state
  /// again keeps its time. An unknown name is logged and ignored.
  void Play(std::string_view state, bool fromStart = true);
  /// The playing state's name; empty while there is no controller.
  std::string_view CurrentState() const;
  /// Progress through the current state: 0..1 for a non-looping state; for a looping one the
  /// loops completed plus the fraction of the current loop (2.25 = a quarter into the third loop).
  float NormalizedTime() const;

  /// Called by the Animation system once a frame.
  void Advance(float scaledDelta);

 private:
  struct Call {
    Component* target;
    const OperationInfo* operation;
  };
  struct Binding {
    std::string_view name;
    std::vector<Call> calls;
  };

  bool EnsureState();
  void Enter(const AnimationState& state);
  /// Runs the events with from <= time < to (and time == to when `includeEnd`); false when one of
  /// them changed the state, which ends this frame's advance.
  bool Fire(double from, double to, bool includeEnd);
  void Invoke(std::string_view operation);
  const Binding& BindingFor(std::string_view operation);
  void RefreshVisuals();
  void ApplyTracks();

  friend class Animation;
  // What every frame's advance reads, packed behind the authored fields (the first fills the
  // hole after `speed`).
  std::uint32_t entries_ = 0;  // counts state entries, so an event that plays a state is noticed
  const AnimationState* state_ = nullptr;
  double phase_ = 0;  // normalised time within the current loop
  const AnimationController* playing_ = nullptr;  // the controller `state_` belongs to
  bool held_ = false;  // a non-looping state that ended with nowhere to go
  int loops_ = 0;
  Animation* system_ = nullptr;
  std::size_t place_ = 0;  // in the system's list
  Vec3 basePosition_;
  Quat baseRotation_;
  Vec3 baseScale_{1, 1, 1};

  // Looked up again only when the object gains a component (none is ever taken away). Two counts,
  // so that an event that plays a state cannot drop the bindings it is being called through.
  std::size_t visualsFor_ = 0;
  std::vector<Visual*> visuals_;
  std::size_t bindingsFor_ = 0;
  std::vector<Binding> bindings_;
};

}  // namespace ll
