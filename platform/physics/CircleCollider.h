#pragma once
#include "platform/content/Codec.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace ll {

class Physics2D;

/// A circle that 2D queries find while its object is active. Its size follows the object's scale
/// (the larger of |x| and |y|); the offset is in the object's local space.
class CircleCollider : public Component {
 public:
  float radius = 0.5f;  // may be changed at any time; queries see it from their next sync
  Vec2 offset;

  static void Describe(Fields<CircleCollider>& f) {
    LL_FIELD(f, radius);
    LL_FIELD(f, offset);
  }
  ~CircleCollider() override;
  void Awake() override;

  /// The centre in world space.
  Vec2 WorldCenter() const;
  /// The radius in world units (a negative radius counts as 0).
  float WorldRadius() const;

 private:
  friend class Physics2D;
  Physics2D* system_ = nullptr;
  std::size_t place_ = 0;  // in the system's list
};

}  // namespace ll
