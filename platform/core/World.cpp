#include "platform/core/World.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/core/ObjectSlots.h"
#include "platform/services/Analytics.h"
#include "platform/services/KeyValueStore.h"

namespace ll {

namespace {
World* gCurrent = nullptr;

[[noreturn]] void Fatal(const char* what) {
  std::fprintf(stderr, "fatal: %s\n", what);
  std::abort();
}

// Clocks are sums of float deltas; a wait of exactly 2 s must not slip a frame on rounding.
constexpr double kClockEpsilon = 1e-6;
}  // namespace

World::World(std::uint64_t seed) : previous_(gCurrent), random_(seed), trace_(time_) {
  gCurrent = this;
  log_.AddSink([this](LogLevel level, std::string_view message) {
    if (trace_.Enabled()) trace_.Emit("log", {{"level", ToString(level)}, {"message", message}});
  });
}

World::~World() {
  for (auto& r : routines_) EndRoutine(r);
  routines_.clear();
  // Children go with their roots; destroy leaves first so no component outlives its object.
  auto& objects = objects_.Compacted();
  for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
    detail::ReleaseSlot((*it)->handle_);
    (*it)->components_.clear();
  }
  objects_.Clear();
  systems_.clear();
  gCurrent = previous_;
}

World& World::Current() {
  assert(gCurrent && "no World exists");
  return *gCurrent;
}

// One frame, in a fixed order that tests and replays rely on.
void World::Step(double realDelta) {
  if (stepping_) Fatal("World::Step called from inside a step (the world is locked while it steps)");
  stepping_ = true;
  AdvanceClocks(realDelta);               // everything below reads this frame's clocks
  RunPhase(FramePhase::PointerInput);     // input as it arrived, before the logic that reads it
  RunFirstFrameSteps();                   // objects created last frame get ready
  RunPerFrameSteps();                     // the game's logic
  ResumeDueRoutines();                    // waits that ended by this frame's clock
  RunPhase(FramePhase::Animation);        // state machine events land their hits here
  RunPhase(FramePhase::Audio);            // after every change of volume the frame made
  RemoveDestroyedObjects();               // deferred so refs stay valid during the frame
  LoadRequestedScene();                   // a load replaces the scene between frames
  if (store_) store_->Flush();            // at most one write a frame, only if changed
  RunPhase(FramePhase::Render);           // what the frame left
  stepping_ = false;
}

void World::JoinPhase(FramePhase phase, FrameSystem& system) {
  FrameSystem*& slot = phases_[static_cast<std::size_t>(phase)];
  if (slot) Fatal("two subsystems claim one frame phase");
  slot = &system;
}

void World::RunPhase(FramePhase phase) {
  if (FrameSystem* system = phases_[static_cast<std::size_t>(phase)]) system->RunPhase(time_);
}

void World::AdvanceClocks(double realDelta) {
  float unscaled = static_cast<float>(std::clamp(realDelta, 0.0, static_cast<double>(FrameTime::kMaxDelta)));
  time_.frame += 1;
  time_.unscaledDelta = unscaled;
  time_.delta = unscaled * time_.timeScale;
  time_.unscaledTime += unscaled;
  time_.scaledTime += time_.delta;
}

void World::RunFirstFrameSteps() {
  // Only those waiting when the phase began (and those that wait again meanwhile, in their places);
  // anything created here starts next frame. One whose object is inactive stops being looked at
  // until its object turns active.
  using FirstStep = Component::FirstStep;
  starting_ = true;
  startEnd_ = awaitingStart_.size();
  for (startAt_ = 0; startAt_ < startEnd_; ++startAt_) {
    Component* c = awaitingStart_[startAt_];
    if (c->firstStep_ != FirstStep::waiting || c->object_->destroyed_) continue;
    if (!c->object_->ActiveInHierarchy()) {
      c->firstStep_ = FirstStep::leaving;
      continue;
    }
    c->firstStep_ = FirstStep::started;
    perFrame_.AddInOrder(c, [](const Component& a, const Component& b) { return a.listIndex_ < b.listIndex_; });
    c->Start();
  }
  starting_ = false;
  std::erase_if(awaitingStart_, [](Component* c) {
    if (c->firstStep_ == FirstStep::leaving) c->firstStep_ = FirstStep::dormant;
    return c->firstStep_ != FirstStep::waiting;
  });
}

void World::AwaitStart(Component& component) {
  using FirstStep = Component::FirstStep;
  if (component.firstStep_ == FirstStep::leaving) component.firstStep_ = FirstStep::waiting;  // still in the list
  if (component.firstStep_ != FirstStep::dormant) return;
  component.firstStep_ = FirstStep::waiting;
  std::size_t at = awaitingStart_.size();
  while (at > 0 && awaitingStart_[at - 1]->listIndex_ > component.listIndex_) --at;
  awaitingStart_.insert(awaitingStart_.begin() + static_cast<std::ptrdiff_t>(at), &component);
  if (!starting_) return;
  if (at <= startAt_) ++startAt_;  // before the phase's place: its turn comes next frame
  ++startEnd_;
}

void World::RunPerFrameSteps() {
  // Only those in the list when the phase began; anything created here steps from next frame.
  // A component whose Update turns out to be the base's leaves the list and is never visited again.
  auto step = [](Component& c) {
    if (!c.object_->destroyed_ && c.object_->ActiveInHierarchy()) c.Update();
    return !c.noFrameStep_;
  };
  auto read = [](const Component& c) { return ReadSpan{&c, &c.object_}; };  // its table to its object
  perFrame_.Sweep(step, read, [](const Component& c) { return c.object_; });
}

GameObject& World::CreateObject(std::string name, GameObject* parent) {
  auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), detail::AllocateSlot()));
  ++createdObjects_;
  GameObject& ref = *object;
  objects_.Add(std::move(object));
  if (parent) {  // born a child: never in the root list, so templates of many objects stay linear
    ref.parent_ = parent;
    ref.activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(&ref);
  } else {
    roots_.Add(&ref);
  }
  return ref;
}

void World::Destroy(GameObject& object) {
  if (object.destroyed_) return;
  ++destroyCalls_;
  if (trace_.Enabled()) trace_.Emit("destroy", {{"object", object.Path()}});
  auto mark = [](auto& self, GameObject& o) -> void {
    o.destroyed_ = true;
    for (auto* child : o.children_) self(self, *child);
  };
  mark(mark, object);
  destroyed_.push_back(&object);
}

void World::KeepAcrossLoads(GameObject& object) {
  GameObject* root = &object;
  while (root->parent_) root = root->parent_;
  root->keepAcrossLoads_ = true;
}

void World::SetRoot(GameObject& object, bool isRoot) {
  if (isRoot) roots_.Add(&object);
  else roots_.Remove(object);
}

void World::Register(Component& component) {
  components_.Add(&component);
  awaitingStart_.push_back(&component);
}

// Walks only what was destroyed, never every object, so that a frame removing a few of many stays
// cheap; the order of removal is still creation order.
void World::RemoveDestroyedObjects() {
  if (destroyed_.empty()) {
    ForgetEndedRoutines();
    return;
  }
  CollectDestroyed();
  std::erase_if(awaitingStart_, [](Component* c) { return c->object_->destroyed_; });
  for (auto& r : routines_)
    if (r.handle && r.owner->object_->destroyed_) EndRoutine(r);
  ForgetEndedRoutines();
  for (auto [place, o] : removing_) {
    for (auto& c : o->components_) {
      components_.Remove(*c);
      if (perFrame_.Contains(*c)) perFrame_.Remove(*c);
    }
    detail::ReleaseSlot(o->handle_);
    if (!o->parent_) roots_.Remove(*o);
    else if (!o->parent_->destroyed_) std::erase(o->parent_->children_, o);
  }
  // Components go before their objects so their destructors may still read their object.
  for (auto [place, o] : removing_) o->components_.clear();
  for (auto [place, o] : removing_) objects_.Remove(*o);
  removing_.clear();
}

// Fills removing_ with every destroyed object, each once, in creation order.
void World::CollectDestroyed() {
  auto collect = [this](auto& self, GameObject& o) -> void {
    o.destroyed_ = true;  // a child added since goes with its parent too
    removing_.emplace_back(o.listIndex_, &o);
    for (auto* child : o.children_) self(self, *child);
  };
  for (GameObject* o : destroyed_)
    if (!o->parent_ || !o->parent_->destroyed_) collect(collect, *o);  // else the walk from above has it
  destroyed_.clear();
  std::sort(removing_.begin(), removing_.end());  // by place in the list of objects: creation order
  removing_.erase(std::unique(removing_.begin(), removing_.end()), removing_.end());
}

void World::LoadRequestedScene() {
  if (pendingScene_.empty()) return;
  std::string name = std::move(pendingScene_);
  pendingScene_.clear();
  for (auto* root : roots_.Compacted())
    if (!root->keepAcrossLoads_) Destroy(*root);
  RemoveDestroyedObjects();
  if (trace_.Enabled()) trace_.Emit("scene", {{"name", name}});
  InstantiateScene(name);
}

void World::ReplaceContent(const ContentDb* content) {
  if (stepping_) Fatal("World::ReplaceContent called from inside a step");
  for (auto* root : roots_.Compacted()) Destroy(*root);
  RemoveDestroyedObjects();
  pendingScene_.clear();  // a name of the old content
  liveCopies_.clear();
  for (auto& [type, system] : systems_) system->ReplaceContent(content_, *content);
  content_ = content;
}

void World::SetTimeScale(float scale) {
  const float value = scale < 0 ? 0 : scale;
  if (value == time_.timeScale) return;  // the pause controller writes it every frame
  time_.timeScale = value;
  if (trace_.Enabled()) trace_.Emit("timescale", {{"value", value}});
}

void World::SetStore(KeyValueStore* store) {
  store_ = store;
  if (store_)
    store_->onSet = [this](std::string_view key, int value) {
      if (trace_.Enabled()) trace_.Emit("store", {{"key", key}, {"value", value}});
    };
}

void World::SetAnalytics(AnalyticsOutbox* outbox) {
  analytics_ = outbox;
  if (analytics_)
    analytics_->onPost = [this](std::string_view service, std::string_view event) {
      if (trace_.Enabled()) trace_.Emit("analytics", {{"service", service}, {"event", event}});
    };
}

// --- routines ---

coro::suspend_always Routine::promise_type::await_transform(Wait wait) {
  const FrameTime& t = world->Time();
  wakeAtClock = t.scaledTime + wait.seconds;
  wakeFrame = t.frame + 1;
  return {};
}

coro::suspend_always Routine::promise_type::await_transform(NextFrame) {
  const FrameTime& t = world->Time();
  wakeAtClock = -std::numeric_limits<double>::infinity();
  wakeFrame = t.frame + 1;
  return {};
}

RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
  // A deque keeps records in place while a routine's first part starts further routines.
  auto& record = routines_.emplace_back(RoutineRecord{nextRoutineId_++, routine.Release(), &owner});
  record.handle.promise().world = this;
  RoutineHandle handle{record.id};
  Resume(record);
  return handle;
}

void World::StopRoutine(RoutineHandle handle) {
  for (auto& r : routines_)
    if (r.id == handle.id && r.handle) {
      r.stopped = true;
      if (!r.running) EndRoutine(r);  // a running one ends when it next suspends
      return;
    }
}

std::size_t World::RunningRoutines() const {
  return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(), [](auto& r) { return r.handle && !r.stopped; }));
}

void World::Resume(RoutineRecord& record) {
  if (!record.handle || record.stopped) return;
  record.running = true;
  record.handle.resume();
  record.running = false;
  if (record.handle.done() || record.stopped) EndRoutine(record);
}

void World::EndRoutine(RoutineRecord& record) {
  if (!record.handle) return;
  auto h = record.handle;
  record.handle = {};  // cleared first: locals' destructors may stop routines themselves
  h.destroy();
}

void World::ResumeDueRoutines() {
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    RoutineRecord& r = routines_[i];
    if (!r.handle || r.stopped) continue;
    if (r.owner->object_->destroyed_) continue;  // owner is going away this frame: never resumes
    const auto& p = r.handle.promise();
    if (time_.frame >= p.wakeFrame && time_.scaledTime + kClockEpsilon >= p.wakeAtClock) Resume(r);
  }
}

void World::ForgetEndedRoutines() {
  std::erase_if(routines_, [](const RoutineRecord& r) { return !r.handle; });
}

}  // namespace ll
