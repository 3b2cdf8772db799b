/*
 * Reads an "Animation" asset into a controller and answers the lookups made on its states. The
 * Describe functions list the authored fields; ReadAnimation fills the controller from them, then
 * has CheckState examine each state, resolve its `next` name to an index and sort its events.
 * Mistakes are reported to the LoadContext under the path built by nested PointerSteps, and
 * checking goes on, so one load can report several. Initial and SpriteAt take the first element
 * without testing for an empty list.
 */
#include "platform/anim/AnimationController.h"

#include <algorithm>
#include <fmt/format.h>

#include "platform/content/TypeRegistry.h"
#include "platform/sprite/Sprite.h"  // the sprite reference needs the complete type for its id check

namespace ll {

void SpriteKey::Describe(Fields<SpriteKey>& f) {
  LL_FIELD(f, time);
  LL_FIELD(f, sprite);
}
void Vec2Key::Describe(Fields<Vec2Key>& f) {
  LL_FIELD(f, time);
  LL_FIELD(f, value);
}
void FloatKey::Describe(Fields<FloatKey>& f) {
  LL_FIELD(f, time);
  LL_FIELD(f, value);
}
void AnimationEvent::Describe(Fields<AnimationEvent>& f) {
  LL_FIELD(f, time);
  LL_FIELD(f, call);
}

void AnimationTracks::Describe(Fields<AnimationTracks>& f) {
  LL_FIELD(f, sprites);
  LL_FIELD(f, offset);
  LL_FIELD(f, rotation);
  LL_FIELD(f, scale);
  LL_FIELD(f, alpha);
}

// `nextIndex` is left out because it is not authored: CheckState derives it from `next`.
void AnimationState::Describe(Fields<AnimationState>& f) {
  LL_FIELD(f, name);
  LL_FIELD(f, length);
  LL_FIELD(f, loop);
  LL_FIELD(f, next);
  LL_FIELD(f, events);
  LL_FIELD(f, tracks);
}

void AnimationController::Describe(Fields<AnimationController>& f) {
  LL_FIELD(f, initial);
  LL_FIELD(f, states);
}

// The first match wins, and the pointer refers into `states` itself; CheckState relies on both.
const AnimationState* AnimationController::Find(std::string_view name) const {
  for (auto& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

const AnimationState& AnimationController::Initial() const {
  const AnimationState* s = initial.empty() ? nullptr : Find(initial);
  // A name that matches nothing also falls back to the first state, so `states` must not be empty.
  return s ? *s : states.front();
}

const Sprite* SpriteAt(const std::vector<SpriteKey>& keys, float t) {
  // Starting from the first key covers times before it: with keys at 0.2 and 0.5, t = 0.1 shows
  // the first sprite and t = 0.5 already the second.
  const Sprite* shown = keys.front().sprite;
  for (auto& k : keys) {
    if (k.time > t) break;
    shown = k.sprite;
  }
  return shown;
}

namespace {

void CheckTime(float time, LoadContext& ctx) {
  PointerStep step(ctx, "time");
  if (time < 0 || time > 1) ctx.Error("a normalised time lies between 0 and 1, got " + fmt::format("{}", time));
}

// Interpolation walks keys in order, so a key may not come before the one authored above it.
template <class Key>
void CheckKeys(const std::vector<Key>& keys, std::string_view track, LoadContext& ctx) {
  PointerStep trackStep(ctx, track);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    PointerStep keyStep(ctx, i);
    CheckTime(keys[i].time, ctx);
    // Equal times pass and make a jump: Sample divides only when t lies at or after one key and
    // before the next, so their times differ there.
    if (i > 0 && keys[i].time < keys[i - 1].time) {
      PointerStep step(ctx, "time");
      ctx.Error("keys are in time order; this one comes before the key above it");
    }
  }
}

void CheckState(AnimationState& state, std::size_t index, const AnimationController& controller, LoadContext& ctx) {
  PointerStep stateStep(ctx, index);
  if (state.name.empty()) {
    PointerStep step(ctx, "name");
    ctx.Error("every state has a name");
  } else if (controller.Find(state.name) != &state) {
    // Find returns the first state of a name, so of two states called "Run" only the later one is
    // reported.
    PointerStep step(ctx, "name");
    ctx.Error("duplicate state name \"" + state.name + "\"");
  }
  // Written as a negation so that NaN is rejected too.
  if (!(state.length > 0)) {
    PointerStep step(ctx, "length");
    ctx.Error("a state lasts a positive number of seconds, got " + fmt::format("{}", state.length));
  }
  if (!state.next.empty()) {
    PointerStep step(ctx, "next");
    // The whole list is already read, so `next` may name a later state or this one; the pointer
    // difference is its index.
    if (auto* next = controller.Find(state.next)) state.nextIndex = static_cast<int>(next - controller.states.data());
    else ctx.Error("no state is named \"" + state.next + "\"");
  }
  {
    PointerStep eventsStep(ctx, "events");
    // Runs before the sort below, so the index in an error is the authored one.
    for (std::size_t i = 0; i < state.events.size(); ++i) {
      PointerStep eventStep(ctx, i);
      CheckTime(state.events[i].time, ctx);
      if (state.events[i].call.empty()) {
        PointerStep step(ctx, "call");
        ctx.Error("an event names the operation it calls");
      }
    }
  }
  PointerStep tracksStep(ctx, "tracks");
  CheckKeys(state.tracks.sprites, "sprites", ctx);
  CheckKeys(state.tracks.offset, "offset", ctx);
  CheckKeys(state.tracks.rotation, "rotation", ctx);
  CheckKeys(state.tracks.scale, "scale", ctx);
  CheckKeys(state.tracks.alpha, "alpha", ctx);
  // Firing walks events in time order, whatever order they were authored in.
  std::stable_sort(state.events.begin(), state.events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

void ReadAnimation(void* asset, const nlohmann::json& file, LoadContext& ctx) {
  auto& controller = *static_cast<AnimationController*>(asset);
  ReadFields(TypeOf<AnimationController>(), &controller, file, ctx, {"kind"});
  {
    PointerStep step(ctx, "states");
    if (controller.states.empty()) {
      // A "states" that is no list has its own error already.
      if (!file.contains("states") || file["states"].is_array()) ctx.Error("an animation has at least one state");
      // Without states, a given `initial` would only add a second error for the same mistake.
      return;
    }
    for (std::size_t i = 0; i < controller.states.size(); ++i) CheckState(controller.states[i], i, controller, ctx);
  }
  if (!controller.initial.empty() && !controller.Find(controller.initial)) {
    PointerStep step(ctx, "initial");
    ctx.Error("no state is named \"" + controller.initial + "\"");
  }
}

}  // namespace

void RegisterAnimationKind(TypeRegistry& registry) {
  // The shared_ptr<void> keeps the deleter of the concrete type, and ReadAnimation casts the same
  // pointer back.
  registry.AddKind({"Animation", typeid(AnimationController),
                    [] { return std::static_pointer_cast<void>(std::make_shared<AnimationController>()); },
                    ReadAnimation, ClearOf<AnimationController>(),
                    [](SchemaWriter& w) { return w.Object(TypeOf<AnimationController>()); }});
}

}  // namespace ll
