#pragma once
#include <vector>

#include "platform/content/Codec.h"
#include "platform/core/Component.h"
#include "platform/sprite/Sprite.h"

namespace ll {

class Renderer;

/// A burst of small sprites flying out from the object and fading over their lifetime.
class ParticleSystem : public Component {
 public:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
  };

  const Sprite* sprite = nullptr;  // none: a small round dot
  int count = 16;                  // particles per burst
  float speed = 3;                 // world units per second, the fastest particle's
  float lifetime = 0.5f;           // seconds
  float size = 0.15f;              // world units
  Color color;
  bool playOnAwake = false;

  static void Describe(Fields<ParticleSystem>& f) {
    LL_FIELD(f, sprite);
    LL_FIELD(f, count);
    LL_FIELD(f, speed);
    LL_FIELD(f, lifetime);
    LL_FIELD(f, size);
    LL_FIELD(f, color);
    LL_FIELD(f, playOnAwake);
    LL_OPERATION(f, Play);
  }

  ParticleSystem() = default;
  /// Leaves the renderer's list.
  ~ParticleSystem() override;
  /// Joins the renderer's list, and bursts at once when `playOnAwake` says so.
  void Awake() override;
  /// Advances the particles by the scaled delta.
  void Update() override;

  /// Emits a new burst from the object's position (replacing any particles still alive).
  void Play();
  /// True from Play until the last particle of the burst has died.
  bool IsPlaying() const { return !particles_.empty(); }

  /// The live particles of the current burst.
  const std::vector<Particle>& Particles() const { return particles_; }
  /// The colour of a particle at its age: `color`, fading out to transparent.
  Color ColorOf(const Particle& particle) const;
  /// The sprite each particle is drawn with.
  const Sprite& DrawnSprite() const;


 private:
  /// Moves the particles on by `seconds` and retires the dead ones.
  void Advance(float seconds);

  friend class Renderer;
  Renderer* renderer_ = nullptr;
  std::size_t place_ = 0;  // in the renderer's list
  std::vector<Particle> particles_;
  int bursts_ = 0;
};

}  // namespace ll
