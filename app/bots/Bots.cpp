/*
 * Maps names to bot factories through one table, which both the lookup and the name list read, so
 * the two can't disagree.
 */
#include "app/bots/Bots.h"

namespace lastline::bots {

namespace {

struct Entry {
  std::string name;
  // A factory rather than a bot, so each MakeBot call returns a fresh one with its own state.
  std::unique_ptr<Bot> (*make)();
};

const std::vector<Entry>& Entries() {
  static const std::vector<Entry> entries{
      {"idle", MakeIdle},
      {"buyer", MakeBuyer},
      {"merger", MakeMerger},
      {"dodger", MakeDodger},
  };
  return entries;
}

}  // namespace

std::unique_ptr<Bot> MakeBot(std::string_view name) {
  for (auto& e : Entries())
    if (e.name == name) return e.make();
  return nullptr;
}

const std::vector<std::string>& BotNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (auto& e : Entries()) all.push_back(e.name);
    return all;
  }();
  return names;
}

}  // namespace lastline::bots
