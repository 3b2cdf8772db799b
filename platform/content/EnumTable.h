#pragma once
// An enumeration and the names content may use for it, written once.
#include <span>
#include <string_view>
#include <utility>

namespace ll {

using EnumEntry = std::pair<std::string_view, int>;

namespace detail {

/// Swallows "= n" so that an enumerator written with its value reads back as the enumerator.
template <class E>
struct EnumeratorValue {
  E value;
  constexpr explicit EnumeratorValue(E v) : value(v) {}
  template <class Any>
  constexpr EnumeratorValue& operator=(Any) {
    return *this;
  }
};

/// "Buy = 10" -> "Buy".
constexpr std::string_view EnumeratorName(std::string_view text) {
  return text.substr(0, text.find_first_of(" =\t\n"));
}

/// Whether no name and no value appears twice: each value then has exactly one name.
constexpr bool EntriesAreUnique(std::span<const EnumEntry> entries) {
  for (std::size_t i = 0; i < entries.size(); ++i)
    for (std::size_t j = i + 1; j < entries.size(); ++j)
      if (entries[i].first == entries[j].first || entries[i].second == entries[j].second) return false;
  return true;
}

}  // namespace detail
}  // namespace ll

// Preprocessor loop over a list, carrying one extra argument (up to 256 items).
#define LL_PP_PARENS ()
#define LL_PP_EXPAND(...) LL_PP_EXPAND3(LL_PP_EXPAND3(LL_PP_EXPAND3(LL_PP_EXPAND3(__VA_ARGS__))))
#define LL_PP_EXPAND3(...) LL_PP_EXPAND2(LL_PP_EXPAND2(LL_PP_EXPAND2(LL_PP_EXPAND2(__VA_ARGS__))))
#define LL_PP_EXPAND2(...) LL_PP_EXPAND1(LL_PP_EXPAND1(LL_PP_EXPAND1(LL_PP_EXPAND1(__VA_ARGS__))))
#define LL_PP_EXPAND1(...) __VA_ARGS__
#define LL_PP_FOR_EACH(macro, arg, ...) __VA_OPT__(LL_PP_EXPAND(LL_PP_FOR_EACH_STEP(macro, arg, __VA_ARGS__)))
#define LL_PP_FOR_EACH_STEP(macro, arg, first, ...) \
  macro(arg, first) __VA_OPT__(LL_PP_FOR_EACH_AGAIN LL_PP_PARENS(macro, arg, __VA_ARGS__))
#define LL_PP_FOR_EACH_AGAIN() LL_PP_FOR_EACH_STEP

#define LL_ENUM_ENTRY(E, entry) \
  ll::EnumEntry{ll::detail::EnumeratorName(#entry), static_cast<int>(((ll::detail::EnumeratorValue<E>)E::entry).value)},

/// Declares `enum class E : int { ... }` and the names content may use for its values, from one
/// list (`LL_ENUM(Team, Player = 0, Enemy = 1);`). Found by argument lookup, so it works in any
/// namespace; a repeated name or value does not compile.
#define LL_ENUM(E, ...)                                                                                      \
  enum class E : int { __VA_ARGS__ };                                                                        \
  inline constexpr ll::EnumEntry E##Entries[] = {LL_PP_FOR_EACH(LL_ENUM_ENTRY, E, __VA_ARGS__)};           \
  static_assert(ll::detail::EntriesAreUnique(E##Entries), #E " repeats a name or a value");                \
  constexpr std::span<const ll::EnumEntry> EnumEntries(E) { return E##Entries; }
