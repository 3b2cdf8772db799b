#pragma once
#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/core/Prefetch.h"

namespace ll {

/// A list in the order entries were added, which an entry leaves in O(1) without reordering the
/// rest: it leaves a hole, and the holes close up (order kept) once they are half the list, or in
/// the next Sweep. Each item keeps its own place in its member `Place`, which the list updates as
/// it closes up. `Entry` is `T*`, or `std::unique_ptr<T>` when the list owns (removing deletes).
template <class T, std::size_t T::*Place, class Entry = T*>
class HoleyList {
 public:
  /// The entries in order, the holes closed up first: reading costs no more than closing up.
  const std::vector<Entry>& Compacted() {
    if (holes_) CloseUp();
    return entries_;
  }
  std::size_t Size() const { return entries_.size() - holes_; }
  bool Contains(const T& item) const {
    std::size_t at = item.*Place;
    return at < entries_.size() && entries_[at] && &*entries_[at] == &item;
  }

  void Add(Entry entry) {
    (*entry).*Place = entries_.size();
    entries_.push_back(std::move(entry));
  }
  /// Adds after the last entry that `before(entry, other)` does not put after it: O(1) when it
  /// goes last, else as many moves as the entries after it.
  /// Warning: not while a Sweep runs.
  template <class Before>
  void AddInOrder(Entry entry, Before before) {
    assert(!sweeping_ && "added in order while the list is swept");
    std::size_t at = entries_.size();
    while (at > 0 && (!entries_[at - 1] || before(*entry, *entries_[at - 1]))) --at;
    entries_.emplace_back();
    for (std::size_t i = entries_.size() - 1; i > at; --i) {
      entries_[i] = std::move(entries_[i - 1]);
      if (entries_[i]) (*entries_[i]).*Place = i;
    }
    (*entry).*Place = at;
    entries_[at] = std::move(entry);
  }
  /// Warning: not while a Sweep runs.
  void Remove(const T& item) {
    assert(!sweeping_ && "removed while the list is swept");
    assert(Contains(item));
    entries_[item.*Place] = nullptr;
    if (++holes_ * 2 > entries_.size()) CloseUp();
  }
  void Clear() {
    entries_.clear();
    holes_ = 0;
  }

  /// Calls `visit` on each entry present when the sweep began, in order, and keeps those for which
  /// it returns true; the holes close in the same pass. Entries added meanwhile follow, unvisited.
  /// The `span` of each entry that the visit reads is loaded some places before its visit, and a
  /// few places later so is the address `ahead` gives for it: what the visit reads through it.
  template <class Visit, class Span = LoadFirstLine, class Ahead = LoadNothingBeyond>
  void Sweep(Visit visit, Span span = {}, Ahead ahead = {}) {
    assert(!sweeping_ && "a sweep inside a sweep");
    sweeping_ = true;
    std::size_t count = entries_.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
      LoadAhead(entries_, i, span, ahead);
      if (!entries_[i]) continue;
      T& item = *entries_[i];  // held by the item: a visit may add, and the vector move
      if (visit(item)) MoveTo(i, kept++);
      else entries_[i] = nullptr;
    }
    for (std::size_t i = count; i < entries_.size(); ++i) MoveTo(i, kept++);
    entries_.resize(kept);
    holes_ = 0;
    sweeping_ = false;
  }

  void CloseUp() {
    Sweep([](T&) { return true; });
  }

 private:
  void MoveTo(std::size_t from, std::size_t to) {
    if (from == to) return;  // no write: a sweep through a list without holes dirties nothing
    (*entries_[from]).*Place = to;
    entries_[to] = std::move(entries_[from]);
  }

  std::vector<Entry> entries_;
  std::size_t holes_ = 0;
  bool sweeping_ = false;
};

}  // namespace ll
