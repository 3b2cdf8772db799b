#pragma once
// Components and content shared by the animation tests.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/content/ObjectTree.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/sprite/Sprite.h"
#include "tests/support/TempContent.h"

namespace animtest {

/// Offers operations to animation events and writes down "Name@frame" for each call.
class Striker : public ll::Component {
 public:
  std::vector<std::string> calls;
  std::function<void(Striker&)> onAttack;

  static void Describe(ll::Fields<Striker>& f) {
    LL_OPERATION(f, Attack);
    LL_OPERATION(f, Land);
    LL_OPERATION(f, Recover);
  }
  void Attack() {
    Record("Attack");
    if (onAttack) onAttack(*this);
  }
  void Land() { Record("Land"); }
  void Recover() { Record("Recover"); }

 private:
  void Record(const char* name) { calls.push_back(std::string(name) + "@" + std::to_string(GetWorld().Time().frame)); }
};

/// A drawn component that keeps what the animation last gave it.
class Lamp : public ll::Component, public ll::Visual {
 public:
  const ll::Sprite* sprite = nullptr;
  float alpha = -1;
  static void Describe(ll::Fields<Lamp>&) {}
  void SetAnimatedSprite(const ll::Sprite* s) override { sprite = s; }
  void SetAnimatedAlpha(float a) override { alpha = a; }
};

inline void RegisterTypes() {
  auto& registry = ll::TypeRegistry::Global();
  if (registry.FindComponent("Striker")) return;
  registry.AddComponent<Striker>();
  registry.AddComponent<Lamp>();
  // Stands in for the renderer's sprite files: the animation only needs their addresses.
  registry.AddKind({"TestSprite", typeid(ll::Sprite),
                    [] { return std::static_pointer_cast<void>(std::make_shared<ll::Sprite>()); },
                    [](void*, const nlohmann::json&, ll::LoadContext&) {}, {}, {}});
}

/// A template "templates/Unit" whose root carries an Animator for "anims/A", a Striker and a Lamp.
inline std::string UnitTemplate(const std::string& animatorFields = "") {
  return R"({"kind": "Template", "name": "Unit", "components": [
    {"type": "Animator", "controller": "anims/A")" +
         (animatorFields.empty() ? "" : ", " + animatorFields) + R"(}, {"type": "Striker"}, {"type": "Lamp"}]})";
}

/// An "Animation" file with these states (a JSON list) and an optional initial state.
inline std::string AnimationFile(const std::string& states, const std::string& initial = "") {
  return R"({"kind": "Animation", )" + (initial.empty() ? "" : R"("initial": ")" + initial + R"(", )") +
         R"("states": )" + states + "}";
}

/// Loads content and plays one unit of it in a world stepping 1/8 s a frame (exact in binary, so
/// normalised times land on known frames).
class Stage {
 public:
  static constexpr double kDelta = 0.125;

  explicit Stage(std::map<std::string, std::string> files) {
    RegisterTypes();
    db = test::LoadFiles(dir, files, errors);
    world.SetContent(db.get());
  }
  ll::GameObject& Spawn(ll::GameObject* parent = nullptr) {
    return world.Instantiate(*db->Get<ll::ObjectTree>("templates/Unit"), parent);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(kDelta);
  }
  std::string Errors() const { return test::Listed(errors); }

  test::TempDir dir;
  ll::ContentErrors errors;
  std::unique_ptr<ll::ContentDb> db;
  ll::World world;
};

}  // namespace animtest
