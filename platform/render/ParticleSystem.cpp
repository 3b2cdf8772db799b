/*
 * Fills a list with one burst of particles, then moves, ages and drops them each frame until none
 * is left. Play replaces the list, Advance shrinks it, and the const methods give each particle's
 * look from its age.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/World.h"
#include "platform/render/Renderer.h"

namespace ll {

namespace {

// Evenly spread directions with a golden-ratio jitter: a lively burst that needs no random
// numbers, so effects never disturb the game's seeded sequence.
float Fraction(float v) { return v - std::floor(v); }
constexpr float kGolden = 0.618034f;

}  // namespace

// The pointer is null when Awake never ran, and then there is no list to leave.
ParticleSystem::~ParticleSystem() {
  if (renderer_) renderer_->Remove(*this);
}

void ParticleSystem::Awake() {
  renderer_ = &GetWorld().Get<Renderer>();
  renderer_->Add(*this);
  if (playOnAwake) Play();
}

void ParticleSystem::Update() { Advance(GetWorld().Time().delta); }

void ParticleSystem::Play() {
  particles_.clear();
  if (count <= 0 || lifetime <= 0) return;
  Vec3 origin = Object().Position();
  // Turns each burst by a different part of one particle's step, 0.618 for the first and about
  // 0.236 for the second, so repeated bursts do not line up.
  float turn = Fraction(++bursts_ * kGolden);
  for (int i = 0; i < count; ++i) {
    float angle = 2 * std::numbers::pi_v<float> * (i + turn + 0.5f * Fraction(i * kGolden)) / count;
    // Between half of speed and just under it: particle 0 gets about 0.69 of it.
    float pace = speed * (0.5f + 0.5f * Fraction((i + 1) * kGolden * kGolden));
    particles_.push_back({origin, {std::cos(angle) * pace, std::sin(angle) * pace, 0}, 0});
  }
}

void ParticleSystem::Advance(float seconds) {
  for (auto& p : particles_) {
    p.age += seconds;
    p.position += p.velocity * seconds;
  }
  std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
  // Lifetime is public and may drop to 0 while particles live, hence the guard on the division.
  float left = lifetime > 0 ? std::clamp(1 - particle.age / lifetime, 0.f, 1.f) : 0.f;
  return {color.r, color.g, color.b, color.a * left};
}

const Sprite& ParticleSystem::DrawnSprite() const {
  static const Sprite dot = Sprite::FromShape({ShapeKind::circle, {32, 32}, {1, 1, 1, 1}, {}, 0, 0});
  return sprite ? *sprite : dot;
}

}  // namespace ll
