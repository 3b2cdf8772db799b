#pragma once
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
  virtual void Update() {}

  GameObject& Object() const { return *object_; }
  World& GetWorld() const;
  template <class T>
  T* GetComponent() const;

  /// Runs the routine's first part now; it then resumes as its waits end, until it finishes, is
  /// stopped, or this component's object is removed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);

 private:
  friend class World;
  friend class GameObject;
  GameObject* object_ = nullptr;
  bool started_ = false;
};

}  // namespace ll
