#pragma once
// Reading a world's trace (one JSON object per line) back in tests.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace test {

/// Every event of that type, in order.
std::vector<nlohmann::json> TracedEvents(const std::string& trace, const std::string& type);
/// How many times the catalogue sound of that name was started.
int SoundsPlayed(const std::string& trace, const std::string& name);

}  // namespace test
