#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/FrameSystem.h"
#include "platform/core/HoleyList.h"
#include "platform/core/Math.h"
#include "platform/physics/BroadPhase.h"
#include "platform/physics/CircleCollider.h"

namespace ll {

class World;

/// The structures a Physics2D can find colliders with; both give the same answers.
enum class BroadPhaseKind { Scan, Grid };

/// Overlap queries against every CircleCollider of the world (world.Get<Physics2D>()).
/// Warning: positions and radii are read once a frame, at the first query (and again after
/// colliders were added or removed); call SyncTransforms() to see moves made since within the same
/// frame. Whether a collider is active or destroyed is always taken as it stands.
class Physics2D : public Subsystem {
 public:
  explicit Physics2D(World& world);
  ~Physics2D() override;

  /// Fills `out` (cleared first) with the active colliders that overlap the circle, in creation order.
  void OverlapCircle(Vec2 center, float radius, std::vector<CircleCollider*>& out);
  /// Fills `out` (cleared first) with the active colliders that overlap the axis-aligned box.
  void OverlapBox(Vec2 center, Vec2 size, std::vector<CircleCollider*>& out);
  /// Re-reads every collider's position and radius now.
  void SyncTransforms();
  /// Switches the structure queries go through (the scan unless told otherwise).
  void UseBroadPhase(BroadPhaseKind kind);

  /// Called by CircleCollider's creation step and destructor; each leaves in O(1), the order kept.
  void Add(CircleCollider& collider);
  void Remove(CircleCollider& collider);

 private:
  void SyncIfStale();
  void KeepLive(std::vector<CircleCollider*>& out);

  World& world_;
  // Creation order; closed up at each sync, when an index is also the packed index.
  HoleyList<CircleCollider, &CircleCollider::place_> colliders_;
  PackedCircles packed_;
  std::unique_ptr<BroadPhase> broadPhase_;
  std::vector<std::uint32_t> hits_;
  std::int64_t syncedFrame_ = -1;
  bool changed_ = true;
};

}  // namespace ll
