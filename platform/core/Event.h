#pragma once
// Listener fields: a sender calls them without knowing who listens.
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/core/Component.h"

namespace ll {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  /// Calls `listener` on every Invoke for as long as `owner`'s object exists; after that the
  /// listener is skipped and dropped. One added with an absent owner never runs.
  /// Warning: added during an Invoke, it first runs in an Invoke begun after that one ends.
  void AddListener(Ref<GameObject> owner, Listener listener) {
    if (!owner) return;
    (invoking_ > 0 ? joining_ : listeners_).push_back({owner, std::move(listener)});
  }
  void AddListener(const Ref<Component>& owner, Listener listener) {
    AddListener(owner ? Ref<GameObject>(owner->Object()) : Ref<GameObject>(), std::move(listener));
  }

  /// Calls every listener whose owner exists, in the order added. A listener may add listeners
  /// and invoke this event again; nothing is copied.
  void Invoke(Args... args) {
    ++invoking_;
    const std::size_t count = listeners_.size();  // the list only changes once no Invoke runs
    for (std::size_t i = 0; i < count; ++i)
      if (listeners_[i].owner) listeners_[i].call(args...);
    if (--invoking_ == 0) Settle();
  }

 private:
  struct Entry {
    Ref<GameObject> owner;
    Listener call;
  };

  void Settle() {
    std::erase_if(listeners_, [](const Entry& e) { return !e.owner; });
    if (joining_.empty()) return;
    listeners_.insert(listeners_.end(), std::make_move_iterator(joining_.begin()), std::make_move_iterator(joining_.end()));
    joining_.clear();
  }

  std::vector<Entry> listeners_;
  std::vector<Entry> joining_;  // added while an Invoke ran
  int invoking_ = 0;
};

}  // namespace ll
