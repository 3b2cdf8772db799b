/*
 * Answers overlap queries in three steps: a sync packs collider centres and radii into flat
 * arrays, the broad phase turns a query into indices of those arrays, and KeepLive maps the
 * indices back to colliders. The indices are valid only while the collider list is as it was at
 * the sync, so a query syncs first when anything was added or removed.
 */
#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/GridBroadPhase.h"
#include "platform/physics/ScanBroadPhase.h"

namespace ll {

// The scan wins at the handful of queries a frame the game makes, at every size measured; the grid
// only pays for its rebuild past a dozen or more queries a frame (bench/physics_overlap_bench.cpp).
Physics2D::Physics2D(World& world) : world_(world) { UseBroadPhase(BroadPhaseKind::Scan); }

Physics2D::~Physics2D() = default;

void Physics2D::UseBroadPhase(BroadPhaseKind kind) {
  if (kind == BroadPhaseKind::Scan) broadPhase_ = std::make_unique<ScanBroadPhase>();
  else broadPhase_ = std::make_unique<GridBroadPhase>();
  // The new structure has seen no circles yet, so the next query must rebuild it before asking.
  changed_ = true;
}

void Physics2D::Add(CircleCollider& collider) {
  colliders_.Add(&collider);
  changed_ = true;
}

void Physics2D::Remove(CircleCollider& collider) {
  colliders_.Remove(collider);
  changed_ = true;
}

void Physics2D::SyncTransforms() {
  const auto& colliders = colliders_.Compacted();
  std::size_t n = colliders.size();
  packed_.x.resize(n);
  packed_.y.resize(n);
  packed_.radius.resize(n);
  // Starts over at each sync, or a large collider since removed would keep widening the grid's
  // searches.
  packed_.maxRadius = 0;
  for (std::size_t i = 0; i < n; ++i) {
    Vec2 center = colliders[i]->WorldCenter();
    packed_.x[i] = center.x;
    packed_.y[i] = center.y;
    packed_.radius[i] = colliders[i]->WorldRadius();
    packed_.maxRadius = std::max(packed_.maxRadius, packed_.radius[i]);
  }
  broadPhase_->Rebuild(packed_);
  syncedFrame_ = world_.Time().frame;
  changed_ = false;
}

void Physics2D::SyncIfStale() {
  if (changed_ || syncedFrame_ != world_.Time().frame) SyncTransforms();
}

void Physics2D::KeepLive(std::vector<CircleCollider*>& out) {
  const auto& colliders = colliders_.Compacted();  // closed up already: the sync came first
  for (std::uint32_t i : hits_) {
    CircleCollider* c = colliders[i];
    if (!c->Object().IsDestroyed() && c->Object().ActiveInHierarchy()) out.push_back(c);
  }
}

void Physics2D::OverlapCircle(Vec2 center, float radius, std::vector<CircleCollider*>& out) {
  out.clear();
  // Left in, a negative radius could still hit: -3 against a circle of radius 1 sums to -2, which
  // squares to 4.
  if (radius < 0) return;
  SyncIfStale();
  hits_.clear();
  broadPhase_->Overlap(packed_, CircleQuery{center, radius}, hits_);
  KeepLive(out);
}

void Physics2D::OverlapBox(Vec2 center, Vec2 size, std::vector<CircleCollider*>& out) {
  out.clear();
  SyncIfStale();
  // Dropping the sign keeps min <= max, which the box test's clamp needs: size (4, -2) gives half
  // extents (2, 1).
  Vec2 half{std::abs(size.x) / 2, std::abs(size.y) / 2};
  hits_.clear();
  broadPhase_->Overlap(packed_, BoxQuery{center - half, center + half}, hits_);
  KeepLive(out);
}

}  // namespace ll
