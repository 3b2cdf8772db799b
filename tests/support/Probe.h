#pragma once
// A component that writes down every step it gets, for tests of the frame loop.
#include <functional>
#include <string>
#include <vector>

#include "platform/content/Codec.h"
#include "platform/core/GameObject.h"

namespace test {

/// Shared record of what happened, in order.
inline std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

class Probe : public ll::Component {
 public:
  std::string label;
  int number = 0;
  float amount = 0;
  ll::Ref<ll::GameObject> other;
  ll::Ref<Probe> partner;
  std::vector<int> list;
  /// Run in the first-frame and the per-frame step, if set.
  std::function<void(Probe&)> onStart;
  std::function<void(Probe&)> onUpdate;

  static void Describe(ll::Fields<Probe>& f) {
    LL_FIELD(f, label);
    LL_FIELD(f, number);
    LL_FIELD(f, amount);
    LL_FIELD(f, other);
    LL_FIELD(f, partner);
    LL_FIELD(f, list);
  }
  // Recorded by object name: the label may not be set yet when the creation step runs.
  void Awake() override { Events().push_back("awake " + Object().Name()); }
  void Start() override {
    Events().push_back("start " + Object().Name());
    if (onStart) onStart(*this);
  }
  void Update() override {
    Events().push_back("update " + Object().Name());
    if (onUpdate) onUpdate(*this);
  }
};

/// A second component type, for references that name the wrong type.
class Other : public ll::Component {
 public:
  static void Describe(ll::Fields<Other>&) {}
};

/// Registers the engine's kinds and the probes with the global registry (once).
void RegisterTestTypes();

}  // namespace test
