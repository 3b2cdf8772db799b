#include "platform/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/World.h"

namespace ll {

namespace {
Quat Conjugate(Quat q) { return {-q.x, -q.y, -q.z, q.w}; }
Vec3 WorldScaleOf(const GameObject* o) { return o ? o->WorldScale() : Vec3{1, 1, 1}; }
Vec3 SafeDivide(Vec3 a, Vec3 b) {
  return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0, b.z != 0 ? a.z / b.z : 0};
}
// Bit for bit: writing -0 over 0 is a change, and a NaN written again is not.
template <class V>
bool SameBits(const V& a, const V& b) {
  return std::memcmp(&a, &b, sizeof(V)) == 0;
}

// Whether the identity's product with q is q bit for bit: each part of it adds signed zeros to a
// part of q, which turns only a -0 into 0 (and a NaN spreads).
bool KeepsItsBitsUnderNoTurn(Quat q) {
  for (float c : {q.x, q.y, q.z, q.w})
    if (c != c || (c == 0 && std::signbit(c))) return false;
  return true;
}
}  // namespace

std::string GameObject::Path() const {
  std::string path = name_;
  for (auto* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
  return path;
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
  RefreshActivity();
  return true;
}

void GameObject::RefreshActivity() {
  bool now = active_ && (!parent_ || parent_->activeInHierarchy_);
  if (now == activeInHierarchy_) return;  // then nothing below changes either
  activeInHierarchy_ = now;
  if (now)
    for (auto& c : components_) world_->AwaitStart(*c);
  for (GameObject* child : children_) child->RefreshActivity();
}

void GameObject::SetLocalPosition(Vec3 p) {
  if (SameBits(p, localPosition_)) return;
  localPosition_ = p;
  MarkStale(kStalePosition, kStalePosition);
}

void GameObject::SetLocalRotation(Quat q) {
  if (SameBits(q, localRotation_)) return;
  localRotation_ = q;
  MarkStale(kStaleRotation, kStalePosition | kStaleRotation | kStaleTurnsAbove);
}

void GameObject::SetLocalScale(Vec3 s) {
  if (SameBits(s, localScale_)) return;
  localScale_ = s;
  MarkStale(kStaleScale, kStalePosition | kStaleScale);
}

void GameObject::MarkStale(std::uint8_t own, std::uint8_t below) {
  stale_ |= own;
  MarkChildrenStale(below);
}

void GameObject::MarkSubtreeStale(std::uint8_t parts) {
  if ((stale_ & parts) == parts) return;  // so is everything below
  stale_ |= parts;
  MarkChildrenStale(parts);
}

void GameObject::MarkChildrenStale(std::uint8_t parts) {
  if ((childrenStale_ & parts) == parts) return;  // every child is, and so everything below
  for (GameObject* child : children_) child->MarkSubtreeStale(parts);
  childrenStale_ |= parts;
}

void GameObject::Refreshed(std::uint8_t parts) const {
  stale_ &= ~parts;
  // Written only when it changes: a parent's line left clean needs no writing back.
  if (parent_ && parent_->childrenStale_ & parts) parent_->childrenStale_ &= ~parts;
}

// Worked out leaf first through every parent, as it always was, so that cached or not the same
// floats come out. The parent's is worked out first: a part kept here while stale above would let
// the next change above stop marking before it got here.
Vec3 GameObject::WorkOutPosition() const {
  if (parent_) (void)parent_->Position();
  Vec3 p = localPosition_;
  for (auto* o = parent_; o; o = o->parent_) p = o->localRotation_ * (p * o->localScale_) + o->localPosition_;
  worldPosition_ = p;
  Refreshed(kStalePosition);
  return p;
}

Vec3 GameObject::WorkOutScale() const {
  if (parent_) (void)parent_->WorldScale();
  Vec3 s = localScale_;
  for (auto* o = parent_; o; o = o->parent_) s = s * o->localScale_;
  worldScale_ = s;
  Refreshed(kStaleScale);
  return s;
}

Quat GameObject::WorkOutRotation() const {
  // Under objects that do not turn, the walk gives back the local rotation bit for bit (an unturned
  // parent's product changes only a negative zero or a NaN): no need to walk it again.
  if (!(stale_ & kStaleTurnsAbove) && unturnedAbove_ && KeepsItsBitsUnderNoTurn(localRotation_)) {
    worldRotation_ = localRotation_;
    Refreshed(kStaleRotation);
    return worldRotation_;
  }
  if (parent_) (void)parent_->Rotation();
  Quat q = localRotation_;
  bool unturned = true;
  for (auto* o = parent_; o; o = o->parent_) {
    q = o->localRotation_ * q;
    unturned = unturned && SameBits(o->localRotation_, Quat{});
  }
  worldRotation_ = q;
  unturnedAbove_ = unturned;
  Refreshed(kStaleRotation | kStaleTurnsAbove);
  return q;
}

void GameObject::SetPosition(Vec3 world) {
  if (!parent_) {
    SetLocalPosition(world);
    return;
  }
  Vec3 relative = Conjugate(parent_->Rotation()) * (world - parent_->Position());
  SetLocalPosition(SafeDivide(relative, WorldScaleOf(parent_)));
}

void GameObject::SetRotation(Quat world) {
  SetLocalRotation(parent_ ? Conjugate(parent_->Rotation()) * world : world);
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
  RefreshActivity();
  MarkStale(kStaleAll, kStaleAll);  // its own marks tell nothing of below: a root keeps none
  if (destroyed_ && !(parent_ && parent_->destroyed_)) world_->KeepDestroyed(*this);
  if (keepWorld) {
    SetPosition(position);
    SetRotation(rotation);
    SetLocalScale(SafeDivide(scale, WorldScaleOf(parent_)));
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
  component->world_ = world_;
  Component& ref = *component;
  components_.push_back(std::move(component));
  world_->Register(ref);
  return ref;
}

}  // namespace ll
