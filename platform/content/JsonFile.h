#pragma once
// Reading one content file into JSON within the limits of ContentLimits.h.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

namespace ll {

/// Why a file is not usable JSON: where in it (a JSON pointer, empty for the whole file) and what.
struct JsonFileError {
  std::string pointer;
  std::string message;
};

/// Parses `text` as one content file: nesting beyond the limit and numbers beyond a double's range
/// are errors at the value that breaks them, like malformed JSON.
std::variant<nlohmann::json, JsonFileError> ParseContentJson(const std::string& text);

/// Reads and parses `file`, refusing one larger than the size limit.
std::variant<nlohmann::json, JsonFileError> ReadContentJson(const std::filesystem::path& file);

}  // namespace ll
