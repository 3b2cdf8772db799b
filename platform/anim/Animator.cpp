/*
 * Plays a controller's states on one game object. Each frame Advance turns the delta into
 * normalised time, fires the events it passes, follows states that end and writes the tracks to
 * the transform and visuals. Play and the end of a state both go through Enter, whose entry
 * counter tells Fire that an event has changed the state under it. Awake records the pose that the
 * tracks build on and joins the Animation system, which then drives Advance.
 */
#include "platform/anim/Animator.h"

#include <fmt/format.h>

#include "platform/anim/Animation.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/World.h"

namespace ll {

Animator::~Animator() {
  if (system_) system_->Remove(*this);
}

// The order matters: Enter applies tracks at once, so the base pose must be read before it, and it
// sets the wake bit, which needs the place that Add assigns.
void Animator::Awake() {
  GameObject& object = Object();
  basePosition_ = object.LocalPosition();
  baseRotation_ = object.LocalRotation();
  baseScale_ = object.LocalScale();
  system_ = &GetWorld().Get<Animation>();
  system_->Add(*this);
  EnsureState();
}

void Animator::Play(std::string_view state, bool fromStart) {
  const AnimationState* target = controller ? controller->Find(state) : nullptr;
  if (!target) {
    GetWorld().GetLog().Error(fmt::format("{}: the animator has no state \"{}\"", Object().Path(), state));
    return;
  }
  // A state held at its end still counts as current, so it stays held here.
  if (!fromStart && target == state_) return;
  Enter(*target);
}

std::string_view Animator::CurrentState() const { return state_ ? std::string_view(state_->name) : std::string_view(); }

float Animator::NormalizedTime() const {
  if (!state_) return 0;
  return static_cast<float>(state_->loop ? loops_ + phase_ : phase_);
}

bool Animator::EnsureState() {
  if (!controller || controller->states.empty()) return false;
  if (playing_ != controller) Enter(controller->Initial());  // first use, or the controller was swapped
  return true;
}

// `system_` is null when a state is entered before Awake. The counter rises even when the same
// state is entered again, so an event that restarts its own state is noticed too.
void Animator::Enter(const AnimationState& state) {
  playing_ = controller;
  state_ = &state;
  phase_ = 0;
  loops_ = 0;
  held_ = false;
  if (system_) system_->SetAwake(*this, true);
  ++entries_;
  Trace& trace = GetWorld().GetTrace();
  if (trace.Enabled()) trace.Emit("anim", {{"object", Object().Path()}, {"state", state.name}});
  ApplyTracks();
}

void Animator::Advance(float scaledDelta) {
  if (!EnsureState() || held_) return;
  double seconds = static_cast<double>(scaledDelta) * speed;
  // A ring of very short states could hand time round forever; one frame enters each at most once.
  std::size_t transitions = 0;
  // Time left over at a state's end carries on. At phase 0.8 of a 0.5 s state, 0.2 s gives end =
  // 1.2, so 0.1 s remains, which takes a following 0.4 s state to phase 0.25. A speed of 0 or less
  // skips the loop, but the tracks are still applied.
  while (seconds > 0) {
    const AnimationState& state = *state_;
    double end = phase_ + seconds / state.length;
    if (end < 1) {
      // On false the event has already entered another state, with its own phase and tracks;
      // storing `end` would overwrite that phase.
      if (!Fire(phase_, end, false)) return;
      phase_ = end;
      break;
    }
    // Includes the end, or events at time 1 would never fire.
    if (!Fire(phase_, 1, true)) return;
    seconds = (end - 1) * state.length;
    if (state.loop) {
      ++loops_;
      phase_ = 0;
      continue;
    }
    phase_ = 1;
    if (state.nextIndex < 0) {
      held_ = true;
      system_->SetAwake(*this, false);  // nothing to do until it plays again
      break;
    }
    ApplyTracks();  // the last frame shows, even when the next state has no tracks to cover it
    Enter(playing_->states[static_cast<std::size_t>(state.nextIndex)]);
    if (++transitions >= playing_->states.size()) return;
  }
  ApplyTracks();
}

// Leaving out `to` keeps an event from firing twice: with frames 0.3 to 0.5 and 0.5 to 0.7, an
// event at 0.5 fires only in the second.
bool Animator::Fire(double from, double to, bool includeEnd) {
  std::uint32_t entry = entries_;
  for (const AnimationEvent& event : state_->events) {  // sorted by time
    if (event.time < from) continue;
    if (event.time > to || (event.time == to && !includeEnd)) break;
    Invoke(event.call);
    if (entries_ != entry) return false;
  }
  return true;
}

void Animator::Invoke(std::string_view operation) {
  for (const Call& call : BindingFor(operation).calls) call.operation->call(*call.target);
}

// Empty results are cached as well, so a missing operation is logged once, not at every event,
// until the component count changes.
const Animator::Binding& Animator::BindingFor(std::string_view operation) {
  const auto& components = Object().Components();
  if (components.size() != bindingsFor_) {
    bindings_.clear();
    bindingsFor_ = components.size();
  }
  for (const Binding& b : bindings_)
    if (b.name == operation) return b;
  // The name is a view of the event's own string, so the binding relies on the controller staying
  // alive.
  Binding& binding = bindings_.emplace_back(Binding{operation, {}});
  for (const auto& c : components)
    if (const TypeInfo* type = TypeRegistry::Global().TypeOfInstance(*c))
      if (const OperationInfo* op = type->FindOperation(operation)) binding.calls.push_back({c.get(), op});
  if (binding.calls.empty())
    GetWorld().GetLog().Error(
        fmt::format("{}: no component offers \"{}\", which its animation calls", Object().Path(), operation));
  return binding;
}

void Animator::RefreshVisuals() {
  const auto& components = Object().Components();
  if (components.size() == visualsFor_) return;
  visualsFor_ = components.size();
  visuals_.clear();
  for (const auto& c : components)
    if (auto* visual = dynamic_cast<Visual*>(c.get())) visuals_.push_back(visual);
}

// Works from the base pose, not the current one, so nothing accumulates: a base x of 3 and an
// offset of 0.5 give 3.5 however often it runs.
void Animator::ApplyTracks() {
  const AnimationTracks& tracks = state_->tracks;
  auto t = static_cast<float>(phase_);
  GameObject& object = Object();
  if (!tracks.offset.empty()) {
    Vec2 offset = Sample(tracks.offset, t);
    object.SetLocalPosition(basePosition_ + Vec3{offset.x, offset.y, 0});
  }
  if (!tracks.rotation.empty()) object.SetLocalRotation(baseRotation_ * Quat::FromZDegrees(Sample(tracks.rotation, t)));
  if (!tracks.scale.empty()) {
    Vec2 scale = Sample(tracks.scale, t);
    object.SetLocalScale({baseScale_.x * scale.x, baseScale_.y * scale.y, baseScale_.z});
  }
  if (tracks.alpha.empty() && tracks.sprites.empty()) return;
  RefreshVisuals();
  if (!tracks.alpha.empty()) {
    float alpha = Clamp01(Sample(tracks.alpha, t));
    for (Visual* v : visuals_) v->SetAnimatedAlpha(alpha);
  }
  if (!tracks.sprites.empty()) {
    const Sprite* sprite = SpriteAt(tracks.sprites, t);
    for (Visual* v : visuals_) v->SetAnimatedSprite(sprite);
  }
}

}  // namespace ll
