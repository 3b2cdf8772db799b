#pragma once
// Interface elements and pointer-handler recorders shared by the interface tests.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentDb.h"
#include "platform/core/Rect.h"
#include "platform/core/World.h"
#include "platform/ui/PointerEvent.h"
#include "tests/support/TempContent.h"

namespace uitest {

/// What the recorders heard, in order: "down Name", "begin Name", "drop Name <dragged name>", ...
std::vector<std::string>& Calls();

/// An element covering `screen` (canvas pixels) with an image that catches hits.
ll::GameObject& Element(ll::World& world, std::string name, ll::Rect screen, ll::GameObject* parent = nullptr);

/// Queues a press and release of finger 0 at `at`, and steps one frame to deliver them.
void Tap(ll::World& world, ll::Vec2 at);

class DownCatcher : public ll::Component, public ll::PointerDownHandler {
 public:
  void OnPointerDown(const ll::PointerEvent& event) override;
  ll::PointerEvent last;
  int touchesSeen = -1;  // touch count while the press was delivered
};

class Draggable : public ll::Component, public ll::BeginDragHandler, public ll::DragHandler, public ll::EndDragHandler {
 public:
  void OnBeginDrag(const ll::PointerEvent& event) override;
  void OnDrag(const ll::PointerEvent& event) override;
  void OnEndDrag(const ll::PointerEvent& event) override;
  std::vector<ll::Vec2> dragPositions;
};

class DropCatcher : public ll::Component, public ll::DropHandler {
 public:
  void OnDrop(const ll::PointerEvent& event) override;
};

class ClickCatcher : public ll::Component, public ll::PointerClickHandler {
 public:
  void OnPointerClick(const ll::PointerEvent& event) override;
};

/// A scene read from JSON with the interface types registered, instantiated in its own world.
class UiScene {
 public:
  /// `objects` is the JSON array of the scene's objects; fails the test on content errors.
  explicit UiScene(const std::string& objects);
  ll::World& World() { return *world_; }
  /// The object at that path; fails the test when there is none.
  ll::GameObject& At(std::string_view path);
  template <class T>
  T& Get(std::string_view path) {
    T* component = At(path).GetComponent<T>();
    if (!component) throw std::runtime_error("no such component on " + std::string(path));
    return *component;
  }

 private:
  test::TempDir dir_;
  std::unique_ptr<ll::ContentDb> db_;
  std::unique_ptr<ll::World> world_;
};

}  // namespace uitest
