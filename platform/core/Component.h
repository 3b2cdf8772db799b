#pragma once
#include <cstddef>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace ll {

class GameObject;
class World;

/// Base of everything attached to a scene object. The steps are called by the frame loop.
/// Constructors must not touch the world: the content loader builds throwaway instances to check
/// authored fields.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  /// Creation step: at instantiation, after the authored fields are set.
  virtual void Awake() {}
  /// First-frame step: once, in the first frame in which the object is active.
  virtual void Start() {}
  /// Per-frame step, while the object is active in the hierarchy.
  /// Warning: an override never calls this one; it tells the frame the component has no step of
  /// its own, and the frame stops visiting it.
  virtual void Update() { noFrameStep_ = true; }

  GameObject& Object() const { return *object_; }
  World& GetWorld() const { return *world_; }  // inline: game code asks for it in every step
  template <class T>
  T* GetComponent() const;

  /// Runs the routine's first part now; it then resumes as its waits end, until it finishes, is
  /// stopped, or this component's object is removed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);

 private:
  friend class World;
  friend class GameObject;
  friend class Animation;  // whose sweep loads an animator's fields ahead, from `object_` on
  // Where the component stands with its first-frame step: waiting in the world's list; still in
  // it but leaving (its object was inactive when its turn came); out of it until its object turns
  // active; or started.
  enum class FirstStep : unsigned char { waiting, leaving, dormant, started };
  // Bookkeeping first, so that the object and world, which most steps read, share a line with
  // the derived class's first fields.
  std::size_t listIndex_ = 0;   // place in the world's list of components: creation order
  std::size_t frameIndex_ = 0;  // place in the world's list of per-frame steps, once started
  FirstStep firstStep_ = FirstStep::waiting;
  bool noFrameStep_ = false;
  GameObject* object_ = nullptr;
  World* world_ = nullptr;  // its object's
};

}  // namespace ll
