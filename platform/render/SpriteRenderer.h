#pragma once
#include "platform/content/Codec.h"
#include "platform/core/Component.h"
#include "platform/core/Visual.h"
#include "platform/sprite/Sprite.h"

namespace ll {

class Renderer;

/// Draws a sprite at its object's place in the world, seen through the cameras.
class SpriteRenderer : public Component, public Visual {
 public:
  const Sprite* sprite = nullptr;
  Color color;           // tint; its alpha is multiplied by any animated alpha
  int sortingOrder = 0;  // higher draws on top; ties keep creation order
  Vec2 size;             // world units; [0, 0] takes the sprite's pixels / pixelsPerUnit

  static void Describe(Fields<SpriteRenderer>& f) {
    LL_FIELD(f, sprite);
    LL_FIELD(f, color);
    LL_FIELD(f, sortingOrder);
    LL_FIELD(f, size);
  }

  SpriteRenderer() = default;
  /// Leaves the renderer's list.
  ~SpriteRenderer() override;
  /// Joins the renderer's list of world sprites.
  void Awake() override;

  /// Shows `animated` from now on (an animation's sprite track).
  void SetAnimatedSprite(const Sprite* animated) override { sprite = animated; }
  /// Multiplies the drawn alpha by `alpha` (an animation's alpha track).
  void SetAnimatedAlpha(float alpha) override { animatedAlpha_ = alpha; }

  /// The colour drawn this frame: `color` with the animated alpha applied.
  Color DrawnColor() const { return {color.r, color.g, color.b, color.a * animatedAlpha_}; }
  /// Size in world units, before the object's scale.
  Vec2 BaseSize() const;

 private:
  friend class Renderer;
  Renderer* renderer_ = nullptr;
  std::size_t place_ = 0;  // in the renderer's list
  float animatedAlpha_ = 1;
};

}  // namespace ll
