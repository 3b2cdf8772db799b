#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/FrameSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/HoleyList.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"

namespace ll {

class ContentDb;
class ObjectTree;
class KeyValueStore;
class AnalyticsOutbox;

/// The running game: scene objects, the frame loop, routines, clocks and services.
/// The most recently constructed World is the current one (what game code reaches through
/// World::Current()); destroying it restores the previous one.
class World {
 public:
  explicit World(std::uint64_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();

  // --- frame ---
  /// Runs one frame of `realDelta` seconds (clamped to FrameTime::kMaxDelta).
  /// Warning: the world is locked while it steps; a Step from inside one stops the program.
  void Step(double realDelta);
  const FrameTime& Time() const { return time_; }
  /// Sets the global time scale (negative counts as 0) from the next frame's delta on; a change
  /// is the trace event `timescale`.
  void SetTimeScale(float scale);
  void SetTargetFrameRate(int fps) { time_.targetFrameRate = fps; }

  // --- objects ---
  /// A new active root object (or child of `parent`) at the origin.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  /// Marks the object and its children; they are removed at the end of the frame.
  void Destroy(GameObject& object);
  /// Keeps a root object (and its children) when another scene loads.
  void KeepAcrossLoads(GameObject& object);
  /// Every active component of type T, in creation order.
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> found;
    for (auto* c : components_.Compacted())
      if (auto* t = dynamic_cast<T*>(c); t && c->Object().ActiveInHierarchy()) found.push_back(t);
    return found;
  }
  template <class T>
  T* FindFirst() const {
    for (auto* c : components_.Compacted())
      if (auto* t = dynamic_cast<T*>(c); t && c->Object().ActiveInHierarchy()) return t;
    return nullptr;
  }
  /// Root objects, in the order they became roots (creation order unless re-parented).
  /// Warning: the list changes as objects are created, re-parented and removed.
  const std::vector<GameObject*>& Roots() const { return roots_.Compacted(); }
  std::size_t ObjectCount() const { return objects_.Size(); }
  /// Objects created, and destructions asked for, since the world began: what tells a frame that
  /// spawned or destroyed something from a steady one.
  std::uint64_t CreatedObjects() const { return createdObjects_; }
  std::uint64_t DestroyCalls() const { return destroyCalls_; }

  // --- content and scenes ---
  void SetContent(const ContentDb* content) { content_ = content; }
  const ContentDb* Content() const { return content_; }
  /// Instantiates a template (or scene tree) and runs its creation steps; returns its root.
  GameObject& Instantiate(const ObjectTree& tree, GameObject* parent = nullptr);
  GameObject& Instantiate(const ObjectTree& tree, Vec3 position, Quat rotation, GameObject* parent = nullptr);
  /// Loads the scene (by id or by file name) at the end of this frame; false when no such scene.
  bool LoadScene(std::string_view name);
  /// Instantiates the scene now, beside what exists: how a front end starts the first scene.
  bool InstantiateScene(std::string_view name);
  /// The id of the scene instantiated last; empty before the first.
  const std::string& CurrentScene() const { return currentScene_; }
  /// Reads `content` from now on, with nothing left of the old: every object goes at once (those
  /// kept across loads too), and so do the live copies and what subsystems keep of old assets.
  /// The caller instantiates a scene of the new content next.
  /// Warning: only between frames; the old content must outlive this call.
  void ReplaceContent(const ContentDb* content);  // not null

  // --- routines (used through Component) ---
  RoutineHandle StartRoutine(Component& owner, Routine routine);
  void StopRoutine(RoutineHandle handle);
  std::size_t RunningRoutines() const;

  // --- services ---
  Log& GetLog() { return log_; }
  Random& GetRandom() { return random_; }
  Trace& GetTrace() { return trace_; }
  /// The persistent store, or nullptr when the front end gave none.
  KeyValueStore* Store() { return store_; }
  void SetStore(KeyValueStore* store);
  AnalyticsOutbox* Analytics() { return analytics_; }
  void SetAnalytics(AnalyticsOutbox* outbox);
  /// The world's own copy of a content record that the game changes during play, made from the
  /// record on first use: worlds sharing one content database never share game state.
  template <class T>
  T& LiveCopy(const T& record) {
    auto& copy = liveCopies_[&record];
    if (!copy) copy = std::make_shared<T>(record);
    return *static_cast<T*>(copy.get());
  }
  bool IsEditor() const { return isEditor_; }
  void SetEditor(bool editor) { isEditor_ = editor; }

  /// The world's instance of a platform subsystem, created on first use; one that runs a frame
  /// phase takes its place in the frame from then on.
  template <class S>
  S& Get() {
    auto it = systems_.find(typeid(S));
    if (it != systems_.end()) return static_cast<S&>(*it->second);
    auto system = std::make_unique<S>(*this);
    S& ref = *system;
    if constexpr (std::is_base_of_v<FrameSystem, S>) JoinPhase(S::kPhase, ref);
    systems_.emplace(typeid(S), std::move(system));
    return ref;
  }

  /// Called by GameObject::Attach.
  void Register(Component& component);
  /// Called by GameObject when the component's object turns active in the hierarchy: one that has
  /// not had its first-frame step waits for it again, in creation order.
  void AwaitStart(Component& component);
  /// Called by GameObject::SetParent when an object stops or starts being a root.
  void SetRoot(GameObject& object, bool isRoot);
  /// Called by GameObject::SetParent when a destroyed object moves out from under what was destroyed.
  void KeepDestroyed(GameObject& object) { destroyed_.push_back(&object); }

 private:
  struct RoutineRecord {
    std::uint64_t id;
    Routine::Handle handle;
    Component* owner;
    bool running = false;
    bool stopped = false;
  };

  void AdvanceClocks(double realDelta);
  void JoinPhase(FramePhase phase, FrameSystem& system);
  void RunPhase(FramePhase phase);
  void RunFirstFrameSteps();
  void RunPerFrameSteps();
  void ResumeDueRoutines();
  void RemoveDestroyedObjects();
  void CollectDestroyed();
  void LoadRequestedScene();
  void Resume(RoutineRecord& record);
  void EndRoutine(RoutineRecord& record);
  void ForgetEndedRoutines();

  World* previous_;
  FrameTime time_;
  Log log_;
  Random random_;
  Trace trace_;
  KeyValueStore* store_ = nullptr;
  AnalyticsOutbox* analytics_ = nullptr;
  bool isEditor_ = false;
  const ContentDb* content_ = nullptr;
  std::string pendingScene_;
  std::string currentScene_;
  std::unordered_map<const void*, std::shared_ptr<void>> liveCopies_;

  // Lists in creation order that objects and components leave in O(1) (roots: in the order they
  // became roots); FindAll and Roots close their holes as they read them.
  HoleyList<GameObject, &GameObject::listIndex_, std::unique_ptr<GameObject>> objects_;
  mutable HoleyList<Component, &Component::listIndex_> components_;
  mutable HoleyList<GameObject, &GameObject::rootIndex_> roots_;
  // The started components that may have a per-frame step: each until its first call shows it
  // has none.
  HoleyList<Component, &Component::frameIndex_> perFrame_;
  // Components waiting for their first-frame step whose objects are active (or were when last
  // looked at), in creation order; and, while that phase runs, its place and end in that list.
  std::vector<Component*> awaitingStart_;
  std::size_t startAt_ = 0, startEnd_ = 0;
  bool starting_ = false;
  std::vector<GameObject*> destroyed_;  // what Destroy was called on since the last removal
  // All that goes at the end of this frame, by place in the list of objects, in creation order.
  std::vector<std::pair<std::size_t, GameObject*>> removing_;
  std::uint64_t createdObjects_ = 0;
  std::uint64_t destroyCalls_ = 0;

  std::deque<RoutineRecord> routines_;  // start order
  std::uint64_t nextRoutineId_ = 1;

  bool stepping_ = false;
  std::unordered_map<std::type_index, std::unique_ptr<Subsystem>> systems_;
  std::array<FrameSystem*, kFramePhaseCount> phases_{};
};

}  // namespace ll
