/*
 * Turns a run's result into JSON and back. A status or outcome travels as a word from the name
 * tables, and reading searches the same tables for that word. Figures a run never showed are
 * written as null and come back absent. A missing or malformed status, outcome or time makes the
 * whole reading fail, while a missing count or detail falls back to its default.
 */
#include "app/sim/RunResult.h"

#include <array>
#include <string_view>

namespace lastline {

namespace {

// The enumerator's value is the index into its table, so both tables must keep the order of
// RunStatus and Outcome: Crashed is 2 and reads "crashed".
constexpr std::array kStatusNames{"ended", "no end", "crashed", "timed out"};
constexpr std::array kOutcomeNames{"", "boss killed", "wall fallen", "clock out", "lost"};

template <class E, std::size_t N>
std::optional<E> FromName(const std::array<const char*, N>& names, const nlohmann::json& json) {
  // The caller passes null for a missing key, so it ends here like any other value that is not
  // text.
  if (!json.is_string()) return std::nullopt;
  for (std::size_t i = 0; i < N; ++i)
    if (json.get<std::string>() == names[i]) return static_cast<E>(i);
  return std::nullopt;
}

nlohmann::ordered_json OrNull(const std::optional<int>& value) {
  return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

// A fractional number such as 2.5 counts as absent, just as null does.
std::optional<int> IntOrNone(const nlohmann::json& json) {
  return json.is_number_integer() ? std::optional<int>(json.get<int>()) : std::nullopt;
}

}  // namespace

const char* ToString(RunStatus status) { return kStatusNames[static_cast<std::size_t>(status)]; }
const char* ToString(Outcome outcome) { return kOutcomeNames[static_cast<std::size_t>(outcome)]; }

nlohmann::ordered_json ToJson(const RunResult& result) {
  return {{"status", ToString(result.status)},    {"outcome", ToString(result.outcome)},
          {"seconds", result.seconds},             {"lines_lost", OrNull(result.linesLost)},
          {"top_grade", OrNull(result.topGrade)},  {"money_left", OrNull(result.moneyLeft)},
          {"inputs", result.inputs},               {"errors", result.errors},
          {"detail", result.detail}};
}

std::optional<RunResult> RunResultFromJson(const nlohmann::json& json) try {
  if (!json.is_object()) return std::nullopt;
  auto status = FromName<RunStatus>(kStatusNames, json.value("status", nlohmann::json()));
  auto outcome = FromName<Outcome>(kOutcomeNames, json.value("outcome", nlohmann::json()));
  if (!status || !outcome || !json.value("seconds", nlohmann::json()).is_number()) return std::nullopt;
  RunResult result;
  result.status = *status;
  result.outcome = *outcome;
  // The test above has shown that the key exists, which indexing a const object requires.
  result.seconds = json["seconds"].get<double>();
  result.linesLost = IntOrNone(json.value("lines_lost", nlohmann::json()));
  result.topGrade = IntOrNone(json.value("top_grade", nlohmann::json()));
  result.moneyLeft = IntOrNone(json.value("money_left", nlohmann::json()));
  result.inputs = json.value("inputs", 0);
  result.errors = json.value("errors", 0);
  result.detail = json.value("detail", std::string());
  return result;
} catch (const nlohmann::json::exception&) {
  return std::nullopt;  // a field of the wrong type
}

}  // namespace lastline
