#pragma once
// Listener fields: a sender calls them without knowing who listens.
#include <functional>
#include <vector>

namespace ll {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;
  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  /// Calls every listener in the order added. Safe when a listener adds listeners: those added
  /// during the call wait for the next one.
  void Invoke(Args... args) {
    auto current = listeners_;
    for (auto& l : current) l(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace ll
