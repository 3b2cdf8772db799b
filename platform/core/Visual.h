#pragma once

namespace ll {

class Sprite;

/// Something drawn whose look an animation track may change (world sprites, interface images and
/// labels implement it).
class Visual {
 public:
  virtual ~Visual() = default;
  /// Replaces the drawn sprite; ignored by visuals that draw no sprite.
  virtual void SetAnimatedSprite(const Sprite* /*sprite*/) {}
  /// Multiplies the visual's own alpha by `alpha` (0..1).
  virtual void SetAnimatedAlpha(float alpha) = 0;
};

}  // namespace ll
