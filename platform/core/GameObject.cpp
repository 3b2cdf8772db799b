#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/World.h"

namespace ll {

namespace {
Quat Conjugate(Quat q) { return {-q.x, -q.y, -q.z, q.w}; }
Vec3 WorldScaleOf(const GameObject* o) { return o ? o->WorldScale() : Vec3{1, 1, 1}; }
Vec3 SafeDivide(Vec3 a, Vec3 b) {
  return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0, b.z != 0 ? a.z / b.z : 0};
}
}  // namespace

std::string GameObject::Path() const {
  std::string path = name_;
  for (auto* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
  return path;
}

bool GameObject::ActiveInHierarchy() const {
  if (!activityKnown_) {
    activeInHierarchy_ = active_ && (!parent_ || parent_->ActiveInHierarchy());
    activityKnown_ = true;
  }
  return activeInHierarchy_;
}

void GameObject::ForgetActivity() {
  // Only this subtree's activity can have changed: a new unit or projectile costs the rest nothing.
  activityKnown_ = false;
  for (GameObject* child : children_) child->ForgetActivity();
}

void GameObject::SetActive(bool active) {
  if (!SwitchActive(active)) return;
  if (Trace& trace = world_->GetTrace(); trace.Enabled()) trace.Emit("active", {{"object", Path()}, {"value", active}});
}

void GameObject::SetAuthored(std::string id, bool active) {
  authoredId_ = std::move(id);
  SwitchActive(active);
}

bool GameObject::SwitchActive(bool active) {
  if (active == active_) return false;
  active_ = active;
  ForgetActivity();
  return true;
}

Vec3 GameObject::Position() const {
  Vec3 p = localPosition_;
  for (auto* o = parent_; o; o = o->parent_) p = o->localRotation_ * (p * o->localScale_) + o->localPosition_;
  return p;
}

void GameObject::SetPosition(Vec3 world) {
  if (!parent_) {
    localPosition_ = world;
    return;
  }
  Vec3 relative = Conjugate(parent_->Rotation()) * (world - parent_->Position());
  localPosition_ = SafeDivide(relative, WorldScaleOf(parent_));
}

Vec3 GameObject::WorldScale() const {
  Vec3 s = localScale_;
  for (auto* o = parent_; o; o = o->parent_) s = s * o->localScale_;
  return s;
}

Quat GameObject::Rotation() const {
  Quat q = localRotation_;
  for (auto* o = parent_; o; o = o->parent_) q = o->localRotation_ * q;
  return q;
}

void GameObject::SetRotation(Quat world) {
  localRotation_ = parent_ ? Conjugate(parent_->Rotation()) * world : world;
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
  if (parent == parent_ || parent == this) return;
  Vec3 position = Position();
  Quat rotation = Rotation();
  Vec3 scale = WorldScaleOf(this);
  if (parent_) std::erase(parent_->children_, this);
  else world_->SetRoot(*this, false);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  else world_->SetRoot(*this, true);
  ForgetActivity();
  if (keepWorld) {
    SetPosition(position);
    SetRotation(rotation);
    localScale_ = SafeDivide(scale, WorldScaleOf(parent_));
  }
}

int GameObject::SiblingIndex() const {
  if (!parent_) return 0;
  auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  Component& ref = *component;
  components_.push_back(std::move(component));
  world_->Register(ref);
  return ref;
}

}  // namespace ll
