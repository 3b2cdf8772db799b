#include "app/bots/Bots.h"

namespace lastline::bots {

namespace {

// A bot that makes no random choice ignores the seed.
template <std::unique_ptr<Bot> (*Make)()>
std::unique_ptr<Bot> Seedless(std::uint64_t) {
  return Make();
}

struct Entry {
  std::string name;
  std::unique_ptr<Bot> (*make)(std::uint64_t seed);
  double lookInterval;  // seconds between two looks at the screen
};

const std::vector<Entry>& Entries() {
  // The machines glance ten times a second; the people look as people do.
  static const std::vector<Entry> entries{
      {"idle", Seedless<MakeIdle>, 0.1},     {"buyer", Seedless<MakeBuyer>, 0.1}, {"merger", Seedless<MakeMerger>, 0.1},
      {"dodger", Seedless<MakeDodger>, 0.1}, {"novice", MakeNovice, 1.0},         {"skilled", MakeSkilled, 0.3},
  };
  return entries;
}

const Entry* Find(std::string_view name) {
  for (auto& e : Entries())
    if (e.name == name) return &e;
  return nullptr;
}

}  // namespace

std::unique_ptr<Bot> MakeBot(std::string_view name, std::uint64_t seed) {
  const Entry* entry = Find(name);
  return entry ? entry->make(seed) : nullptr;
}

double LookInterval(std::string_view name) {
  const Entry* entry = Find(name);
  return entry ? entry->lookInterval : 0;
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
