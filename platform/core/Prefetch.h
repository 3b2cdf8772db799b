#pragma once
#include <cstddef>

namespace ll {

/// Starts loading the memory line at `address` into the cache: a hint that never faults, whatever
/// the address. The frame's sweeps over long lists of pointers load what lies some entries ahead,
/// so that at ten thousand units the memory's wait overlaps the work instead of adding to it.
/// Always inlined: GCC takes a function that only hints for one without effects, and drops the
/// calls to it.
[[gnu::always_inline]] inline void Prefetch(const void* address) { __builtin_prefetch(address); }

/// How far ahead a sweep loads an entry, and, half as far, what the entry points to (by then
/// the entry itself has arrived).
inline constexpr std::size_t kLoadAhead = 16;
inline constexpr std::size_t kLoadTargetAhead = kLoadAhead / 2;

/// The bytes a visit reads in an entry: from `first` to `last`, less than a line apart, so one
/// line or the two they straddle.
struct ReadSpan {
  const void* first;
  const void* last;
};

/// What a sweep loads of an entry when it says nothing more: its first line.
struct LoadFirstLine {
  ReadSpan operator()(const auto& entry) const { return {&entry, &entry}; }
};

/// A `target` for LoadAhead that loads nothing beyond the entry: a target's null loads nothing.
struct LoadNothingBeyond {
  const void* operator()(const auto&) const { return nullptr; }
};

/// For a sweep at `at` through a list of pointers (null where one left): loads the `span` of the
/// entry kLoadAhead places on, and what `target` says the visit will read through the entry
/// kLoadTargetAhead places on. Both only give addresses and load nothing themselves, for the
/// reason above.
template <class Entries, class Span, class Target>
[[gnu::always_inline]] inline void LoadAhead(const Entries& entries, std::size_t at, Span span, Target target) {
  if (at + kLoadAhead < entries.size() && entries[at + kLoadAhead]) {
    ReadSpan read = span(*entries[at + kLoadAhead]);
    Prefetch(read.first);
    Prefetch(read.last);
  }
  if (at + kLoadTargetAhead < entries.size() && entries[at + kLoadTargetAhead])
    if (const void* address = target(*entries[at + kLoadTargetAhead])) Prefetch(address);
}

}  // namespace ll
