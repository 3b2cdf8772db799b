#pragma once
// The authored animation state machine ("Animation" files): states, their events and tracks.
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/Codec.h"
#include "platform/core/Math.h"
#include "platform/core/Visual.h"

namespace ll {

class TypeRegistry;

/// A sprite frame shown from `time` (normalised 0..1) until the next one.
struct SpriteKey {
  float time = 0;
  const Sprite* sprite = nullptr;
  static void Describe(Fields<SpriteKey>& f);
};

/// A value at `time` (normalised 0..1); values between keys are interpolated linearly.
struct Vec2Key {
  float time = 0;
  Vec2 value;
  static void Describe(Fields<Vec2Key>& f);
};

struct FloatKey {
  float time = 0;
  float value = 0;
  static void Describe(Fields<FloatKey>& f);
};

/// A call of the operation named `call` on the animated object's components at normalised `time`.
struct AnimationEvent {
  float time = 0;
  std::string call;
  static void Describe(Fields<AnimationEvent>& f);
};

/// What a state changes on its object; an empty track leaves that property alone.
struct AnimationTracks {
  std::vector<SpriteKey> sprites;
  std::vector<Vec2Key> offset;   // local position relative to where the object was created
  std::vector<FloatKey> rotation;  // degrees about z, on top of the authored rotation
  std::vector<Vec2Key> scale;    // multiplies the authored scale
  std::vector<FloatKey> alpha;   // multiplies each visual's own alpha
  static void Describe(Fields<AnimationTracks>& f);
};

struct AnimationState {
  std::string name;
  float length = 0;  // seconds
  bool loop = false;
  std::string next;  // entered when a non-looping state ends; empty: hold the last frame
  std::vector<AnimationEvent> events;  // sorted by time once loaded
  AnimationTracks tracks;
  int nextIndex = -1;  // `next` resolved once loaded
  static void Describe(Fields<AnimationState>& f);
};

/// An "Animation" asset. Its states never move once loaded, so pointers to them stay valid.
class AnimationController {
 public:
  std::string initial;  // empty: the first state
  std::vector<AnimationState> states;
  static void Describe(Fields<AnimationController>& f);

  /// The state of that name, or nullptr.
  const AnimationState* Find(std::string_view name) const;
  /// The state an animator starts in: `initial`, else the first.
  const AnimationState& Initial() const;
};

/// The interpolated value of a non-empty track at normalised time `t` (held before the first and
/// after the last key).
template <class Key>
auto Sample(const std::vector<Key>& keys, float t) {
  if (t <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Key& b = keys[i];
    if (t < b.time) {
      const Key& a = keys[i - 1];
      float f = (t - a.time) / (b.time - a.time);
      return a.value + (b.value - a.value) * f;
    }
  }
  return keys.back().value;
}

/// The sprite frame of a non-empty sprite track at normalised time `t` (frames step, never blend).
const Sprite* SpriteAt(const std::vector<SpriteKey>& keys, float t);

/// Registers the "Animation" asset kind with its reader and checks.
void RegisterAnimationKind(TypeRegistry& registry);

}  // namespace ll
