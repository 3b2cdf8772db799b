#include "tests/support/ContentMutator.h"

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>

#include "app/Session.h"
#include "platform/content/TypeRegistry.h"

namespace test {

namespace {

namespace fs = std::filesystem;

/// Where a mutation can land: a value and the key it is under ("" in a list).
struct Spot {
  nlohmann::json* value;
  std::string key;
};

void Collect(nlohmann::json& value, const std::string& key, std::vector<Spot>& spots, std::vector<std::string>& ids) {
  spots.push_back({&value, key});
  if (value.is_object()) {
    if (auto id = value.find("id"); id != value.end() && id->is_string()) ids.push_back("#" + id->get<std::string>());
    for (auto& [k, v] : value.items()) Collect(v, k, spots, ids);
  } else if (value.is_array()) {
    for (auto& v : value) Collect(v, key, spots, ids);
  }
}

// The value of the text's first "kind" key, without reading the whole text as JSON; "" when none.
std::string KindWritten(std::string_view text) {
  const auto key = text.find("\"kind\"");
  if (key == std::string_view::npos) return "";
  const auto colon = text.find_first_not_of(" \t\r\n", key + 6);
  if (colon == std::string_view::npos || text[colon] != ':') return "";
  const auto open = text.find_first_not_of(" \t\r\n", colon + 1);
  if (open == std::string_view::npos || text[open] != '"') return "";
  const auto close = text.find('"', open + 1);
  return close == std::string_view::npos ? "" : std::string(text.substr(open + 1, close - open - 1));
}

template <class T>
const T& Pick(const std::vector<T>& from, std::mt19937& random) {
  return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
}

}  // namespace

ContentMutator::ContentMutator(std::map<std::string, std::string> kinds, std::map<std::string, std::vector<double>> bounds)
    : kinds_(std::move(kinds)), bounds_(std::move(bounds)) {
  for (auto& [id, kind] : kinds_) {
    idsByKind_[kind].push_back(id);
    allIds_.push_back(id);
  }
}

bool ContentMutator::SwapReference(nlohmann::json& value, std::mt19937& random) const {
  if (!value.is_string()) return false;
  const auto kind = kinds_.find(value.get<std::string>());
  if (kind == kinds_.end()) return false;
  // Mostly one of the same kind, which the loader's type test lets through: the mistakes that
  // pass reading and must be caught by the rules, or survived by the game.
  const bool sameKind = std::uniform_int_distribution<int>(0, 4)(random) != 0;
  value = Pick(sameKind ? idsByKind_.at(kind->second) : allIds_, random);
  return true;
}

bool ContentMutator::SwapLocalId(nlohmann::json& value, const std::vector<std::string>& localIds,
                                 std::mt19937& random) const {
  if (!value.is_string() || localIds.empty() || !value.get<std::string>().starts_with("#")) return false;
  value = Pick(localIds, random);
  return true;
}

void ContentMutator::SetBoundary(nlohmann::json& value, const std::string& field, std::mt19937& random) const {
  std::vector<double> candidates{0, -1, 1, 9999, 10000, INT_MAX, INT_MIN, 2147483648.0, 1e38, -1e38, 3.5e38, 1e-30};
  if (auto it = bounds_.find(field); it != bounds_.end())
    for (double bound : it->second) candidates.insert(candidates.end(), {bound, bound - 1, bound + 1, bound - 1e-4, bound + 1e-4});
  const double chosen = Pick(candidates, random);
  // Whole numbers as integers, so that integer fields take them.
  if (std::abs(chosen) < 9e18 && chosen == std::trunc(chosen)) value = static_cast<long long>(chosen);
  else value = chosen;
}

std::optional<std::string> ContentMutator::Mutate(const std::string& text, std::uint32_t seed) const {
  auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return std::nullopt;
  std::vector<Spot> spots;
  std::vector<std::string> localIds;
  Collect(json, "", spots, localIds);
  std::mt19937 random(seed);
  // A few tries: a spot picked at random may have nothing of the chosen kind to change.
  for (int attempt = 0; attempt < 16; ++attempt) {
    const Spot& spot = Pick(spots, random);
    nlohmann::json& value = *spot.value;
    if (spot.key == "kind") continue;  // another kind is another file, not a mistake in this one
    if (value.is_string() && (SwapReference(value, random) || SwapLocalId(value, localIds, random)))
      return json.dump(2);
    if (value.is_number()) {
      SetBoundary(value, spot.key, random);
      return json.dump(2);
    }
    if (value.is_array() && !value.empty()) {
      const auto at = std::uniform_int_distribution<std::size_t>(0, value.size() - 1)(random);
      if (random() % 2) value.erase(at);
      else value.insert(value.begin() + static_cast<std::ptrdiff_t>(at), nlohmann::json(value[at]));
      return json.dump(2);
    }
  }
  return std::nullopt;
}

std::string ContentMutator::KnownPath(const std::string& path, const std::string& text, std::uint32_t seed) const {
  const std::string id = path.ends_with(".json") ? path.substr(0, path.size() - 5) : "";
  const auto known = kinds_.find(id);
  const auto sameKind = idsByKind_.find(KindWritten(text));
  // A text at the path of another kind's file is loaded with the whole folder, some thirty times
  // slower; a byte change of the whole input still makes one now and then.
  if (known != kinds_.end() && (sameKind == idsByKind_.end() || known->second == sameKind->first)) return path;
  std::mt19937 random(seed);
  return Pick(sameKind == idsByKind_.end() ? allIds_ : sameKind->second, random) + ".json";
}

const ContentMutator& ShippedContentMutator() {
  static const ContentMutator mutator = [] {
    ll::ContentErrors errors;
    lastline::LoadContent(LASTLINE_SHIPPED_CONTENT, errors);  // registers every type
    std::map<std::string, std::vector<double>> bounds;
    for (const ll::TypeInfo* type : ll::TypeRegistry::Global().Types())
      for (const ll::FieldInfo& field : type->fields)
        bounds[field.name].insert(bounds[field.name].end(), field.bounds.begin(), field.bounds.end());
    std::map<std::string, std::string> kinds;
    for (const auto& entry : fs::recursive_directory_iterator(LASTLINE_SHIPPED_CONTENT)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path());
      const auto json = nlohmann::json::parse(in, nullptr, false);
      if (json.is_object() && json.contains("kind") && json["kind"].is_string())
        kinds[fs::relative(entry.path(), LASTLINE_SHIPPED_CONTENT).replace_extension().generic_string()] =
            json["kind"].get<std::string>();
    }
    return ContentMutator(std::move(kinds), std::move(bounds));
  }();
  return mutator;
}

}  // namespace test
