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
  bool ActiveInHierarchy() const;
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
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  Quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q) { localRotation_ = q; }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }
  Vec3 Position() const;
  void SetPosition(Vec3 world);
  Quat Rotation() const;
  /// The product of the local scales from here to the root (rotation ignored).
  Vec3 WorldScale() const;
  void SetRotation(Quat world);
  /// Moves by `delta` in world space.
  void Translate(Vec3 delta) { SetPosition(Position() + delta); }
  /// Turns by `degrees` about `axis` in local space.
  void Rotate(float degrees, Vec3 axis) { localRotation_ = localRotation_ * Quat::AngleAxis(degrees, axis); }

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
  GameObject(World& world, std::string name, ObjectHandle handle) : world_(&world), name_(std::move(name)), handle_(handle) {}
  bool SwitchActive(bool active);  // whether the flag changed
  void ForgetActivity();

  World* world_;
  std::string name_;
  std::string authoredId_;
  ObjectHandle handle_;
  bool active_ = true;
  // ActiveInHierarchy runs for every component every frame; the answer is kept until this object's
  // or an ancestor's active flag or parent changes, which forgets it here and below.
  mutable bool activityKnown_ = false;
  mutable bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  bool keepAcrossLoads_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1, 1, 1};
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}

}  // namespace ll
