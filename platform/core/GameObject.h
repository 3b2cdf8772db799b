#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace ll {

/// A node of the scene: name, active flag, parent and ordered children, transform, components.
/// Created and removed only by the World.
class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& Name() const { return name_; }
  /// Names from the root down, joined by '/': "Canvas/Hud/Money".
  std::string Path() const;
  ObjectHandle Handle() const { return handle_; }
  World& GetWorld() const { return *world_; }

  /// The "id" the object was authored with in its template or scene; empty when it had none.
  const std::string& AuthoredId() const { return authoredId_; }

  bool ActiveSelf() const { return active_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  /// Switches the object's own flag; a change is the trace event `active`.
  void SetActive(bool active);
  /// For the content loader building the object: its authored id and active flag. An object being
  /// created does not switch, so this traces nothing.
  void SetAuthored(std::string id, bool active);
  /// True once Destroy was called; the object is removed at the end of that frame.
  bool IsDestroyed() const { return destroyed_; }

  GameObject* Parent() const { return parent_; }
  const std::vector<GameObject*>& Children() const { return children_; }
  /// Re-parents (nullptr = root). Keeps the world position, rotation and scale when asked.
  void SetParent(GameObject* parent, bool keepWorld = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }

  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p);
  Quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q);
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);
  /// World transform, kept from the last time it was worked out until this object or one above it
  /// moves, turns, scales or changes parent.
  /// A root's is its local one, read as it stands.
  Vec3 Position() const {
    if (!parent_) return localPosition_;
    return stale_ & kStalePosition ? WorkOutPosition() : worldPosition_;
  }
  void SetPosition(Vec3 world);
  Quat Rotation() const {
    if (!parent_) return localRotation_;
    return stale_ & kStaleRotation ? WorkOutRotation() : worldRotation_;
  }
  /// The product of the local scales from here to the root (rotation ignored).
  Vec3 WorldScale() const {
    if (!parent_) return localScale_;
    return stale_ & kStaleScale ? WorkOutScale() : worldScale_;
  }
  void SetRotation(Quat world);
  /// Moves by `delta` in world space.
  void Translate(Vec3 delta) { SetPosition(Position() + delta); }
  /// Turns by `degrees` about `axis` in local space.
  void Rotate(float degrees, Vec3 axis) { SetLocalRotation(localRotation_ * Quat::AngleAxis(degrees, axis)); }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  /// Adds a component and runs its creation step at once.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto& c = Attach(std::make_unique<T>(std::forward<Args>(args)...));
    c.Awake();
    return static_cast<T&>(c);
  }
  /// Adds a component without its creation step; the content loader runs it after the fields.
  Component& Attach(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class World;
  GameObject(World& world, std::string name, ObjectHandle handle) : world_(&world), handle_(handle), name_(std::move(name)) {}
  bool SwitchActive(bool active);  // whether the flag changed
  void RefreshActivity();
  // The world transform's parts that must be worked out again: a change marks this object, and
  // whatever it changes below, stale. A part stale here is stale in all below it too: a part is
  // worked out only once its parent's is, so that marking may stop where it finds one stale. A
  // root reads its local transform as it stands and stays marked stale throughout.
  // kStaleTurnsAbove: whether every object above is unturned must be found out again.
  static constexpr std::uint8_t kStalePosition = 1, kStaleRotation = 2, kStaleScale = 4, kStaleTurnsAbove = 8;
  static constexpr std::uint8_t kStaleAll = kStalePosition | kStaleRotation | kStaleScale | kStaleTurnsAbove;
  void MarkStale(std::uint8_t own, std::uint8_t below);
  void MarkSubtreeStale(std::uint8_t parts);
  void MarkChildrenStale(std::uint8_t parts);
  // The parts are worked out again: no longer stale here, so no longer in every child of the parent.
  void Refreshed(std::uint8_t parts) const;
  Vec3 WorkOutPosition() const;
  Quat WorkOutRotation() const;
  Vec3 WorkOutScale() const;

  // What reading a child's world transform finds first: its parent, the flags and the cached
  // transform, within a cache line's length; then the local transform that a walk up the parents
  // reads. (Aligning the class to a line measured slower: the aligned allocations scatter a
  // unit's objects.)
  GameObject* parent_ = nullptr;
  mutable std::uint8_t stale_ = kStaleAll;
  // The parts stale in every child, which a change above need not visit: all, while it has none
  // (a child joins stale in every part), so that moving a leaf never reads its list of children.
  mutable std::uint8_t childrenStale_ = kStaleAll;
  mutable bool unturnedAbove_ = false;  // no object above turns (local rotations all exactly none)
  bool active_ = true;
  bool activeInHierarchy_ = true;  // kept up to date by every switch and re-parenting
  bool destroyed_ = false;
  bool keepAcrossLoads_ = false;
  mutable Quat worldRotation_;
  mutable Vec3 worldPosition_;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1, 1, 1};
  mutable Vec3 worldScale_{1, 1, 1};
  std::vector<GameObject*> children_;  // every change of a local transform looks at them
  World* world_;
  ObjectHandle handle_;
  std::size_t listIndex_ = 0;  // place in the world's list of objects: creation order
  std::size_t rootIndex_ = 0;  // place in the world's list of roots, while a root
  std::string name_;
  std::string authoredId_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}

}  // namespace ll
