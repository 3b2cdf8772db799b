/*
 * Picks events out of a trace by parsing it line by line; the sound count is a filter on top of
 * that.
 */
#include "tests/support/TracedEvents.h"

#include <sstream>

namespace test {

std::vector<nlohmann::json> TracedEvents(const std::string& trace, const std::string& type) {
  std::vector<nlohmann::json> events;
  std::istringstream lines(trace);
  // A line that is not valid JSON throws and so fails the calling test.
  for (std::string line; std::getline(lines, line);)
    if (auto event = nlohmann::json::parse(line); event["type"] == type) events.push_back(event);
  return events;
}

int SoundsPlayed(const std::string& trace, const std::string& name) {
  int count = 0;
  for (auto& e : TracedEvents(trace, "sound"))
    if (e["name"] == name && e["action"] == "play") ++count;
  return count;
}

}  // namespace test
