/*
 * Builds interface objects for tests and records the pointer events they receive. The recorder
 * components append a short text to one shared list, so a test can compare the order of events
 * across several objects. Input is queued on the world's PointerInput and reaches the handlers
 * when the world steps. UiScene instead loads a whole scene from JSON and throws on any failure,
 * which ends the test at that point.
 */
#include "tests/ui/UiTestSupport.h"

#include <gtest/gtest.h>
#include <stdexcept>

#include "app/ScriptDriver.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/RectTransform.h"

namespace uitest {

std::vector<std::string>& Calls() {
  // The list outlives each test, so a test that compares it has to clear it first.
  static std::vector<std::string> calls;
  return calls;
}

ll::GameObject& Element(ll::World& world, std::string name, ll::Rect screen, ll::GameObject* parent) {
  auto& object = world.CreateObject(std::move(name), parent);
  auto& rect = object.AddComponent<ll::RectTransform>();
  // With the pivot at the minimum corner, the object's position is that corner: {{400, 400}, {600,
  // 500}} becomes a 200 by 100 element at (400, 400).
  rect.pivot = {0, 0};
  rect.sizeDelta = screen.Size();
  object.SetPosition({screen.min.x, screen.min.y, 0});
  object.AddComponent<ll::Image>();
  return object;
}

void Tap(ll::World& world, ll::Vec2 at) {
  world.Get<ll::PointerInput>().Down(0, at);
  world.Get<ll::PointerInput>().Up(0, at);
  world.Step(1.0 / 60);
}

void DownCatcher::OnPointerDown(const ll::PointerEvent& event) {
  Calls().push_back("down " + Object().Name());
  last = event;
  touchesSeen = GetWorld().Get<ll::PointerInput>().TouchCount();
}

void Draggable::OnBeginDrag(const ll::PointerEvent&) { Calls().push_back("begin " + Object().Name()); }
void Draggable::OnDrag(const ll::PointerEvent& event) {
  Calls().push_back("drag " + Object().Name());
  dragPositions.push_back(event.position);
}
void Draggable::OnEndDrag(const ll::PointerEvent&) { Calls().push_back("end " + Object().Name()); }

void DropCatcher::OnDrop(const ll::PointerEvent& event) {
  // A drop may carry no dragged object, so the pointer is tested before its name is read.
  Calls().push_back("drop " + Object().Name() + " " + (event.dragged ? event.dragged->Name() : "<none>"));
}

void ClickCatcher::OnPointerClick(const ll::PointerEvent&) { Calls().push_back("click " + Object().Name()); }

UiScene::UiScene(const std::string& objects) {
  ll::ContentErrors errors;
  db_ = test::LoadFiles(dir_, {{"scenes/Ui.json", R"({"kind": "Scene", "objects": )" + objects + "}"}}, errors);
  if (errors.HasErrors()) throw std::runtime_error(errors.All().front().ToString());
  world_ = std::make_unique<ll::World>();
  // The world gets a plain pointer, so the content must outlive it; db_ is declared before world_
  // and is therefore destroyed after it.
  world_->SetContent(db_.get());
  if (!world_->InstantiateScene("scenes/Ui")) throw std::runtime_error("the scene did not load");
}

ll::GameObject& UiScene::At(std::string_view path) {
  ll::GameObject* object = lastline::FindObjectByPath(*world_, path);
  if (!object) throw std::runtime_error("no object " + std::string(path));
  return *object;
}

}  // namespace uitest
