#include "platform/content/JsonFile.h"

#include <fmt/format.h>

#include <fstream>
#include <set>
#include <vector>

#include "platform/content/ContentLimits.h"
#include "platform/content/LoadContext.h"

namespace ll {

namespace {

struct TooDeep {
  std::string pointer;
};

struct DuplicateKey {
  std::string pointer;
  std::string key;
};

// Follows the parser through the file, so that an error can name the value it happened at.
class PointerTracker {
 public:
  bool operator()(int depth, nlohmann::json::parse_event_t event, const nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    switch (event) {
      case Event::object_start:
      case Event::array_start:
        // Thrown rather than returned: a refused value would still be parsed, however deep it goes.
        if (depth >= limits::kMaxNestingDepth) throw TooDeep{Pointer()};
        open_.push_back({event == Event::array_start, 0, {}, {}});
        break;
      case Event::key:
        open_.back().key = parsed.get<std::string>();
        // The parser keeps the last of two: the first, which the author may be editing, would
        // vanish without a word.
        if (!open_.back().keys.insert(open_.back().key).second) throw DuplicateKey{Pointer(), open_.back().key};
        break;
      case Event::object_end:
      case Event::array_end:
        open_.pop_back();
        NextItem();
        break;
      case Event::value: NextItem(); break;
    }
    return true;
  }

  /// The value being parsed now.
  std::string Pointer() const {
    std::string pointer;
    for (auto& level : open_) {
      if (level.isArray) pointer += "/" + std::to_string(level.index);
      else AppendPointerToken(pointer, level.key);
    }
    return pointer;
  }

 private:
  struct Level {
    bool isArray;
    std::size_t index;  // of the item being parsed, in a list
    std::string key;    // of the member being parsed, in an object
    std::set<std::string> keys;  // every key of the object so far
  };

  void NextItem() {
    if (!open_.empty() && open_.back().isArray) ++open_.back().index;
  }

  std::vector<Level> open_;
};

// "[json.exception.parse_error.101] parse error at ..." reads better without the bracket.
std::string Plain(const nlohmann::json::exception& e) {
  std::string text = e.what();
  auto close = text.find("] ");
  return close == std::string::npos ? text : text.substr(close + 2);
}

}  // namespace

std::variant<nlohmann::json, JsonFileError> ParseContentJson(const std::string& text) {
  PointerTracker tracker;
  try {
    return nlohmann::json::parse(text, std::ref(tracker));
  } catch (const DuplicateKey& e) {
    return JsonFileError{e.pointer, fmt::format("the key \"{}\" appears twice in its object", e.key)};
  } catch (const TooDeep& e) {
    return JsonFileError{e.pointer, fmt::format("lists and objects nest at most {} levels deep", limits::kMaxNestingDepth)};
  } catch (const nlohmann::json::out_of_range& e) {
    return JsonFileError{tracker.Pointer(), Plain(e) + ", beyond the range of numbers"};
  } catch (const nlohmann::json::exception& e) {
    return JsonFileError{"", "malformed JSON: " + Plain(e)};
  }
}

std::variant<nlohmann::json, JsonFileError> ReadContentJson(const std::filesystem::path& file) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) return JsonFileError{"", "cannot be read: " + ec.message()};
  if (size > limits::kMaxJsonFileBytes)
    return JsonFileError{
        "", fmt::format("the file has {} bytes; a content file has at most {} bytes", size, limits::kMaxJsonFileBytes)};
  std::ifstream in(file, std::ios::binary);
  std::string text(size, '\0');
  if (!in.read(text.data(), static_cast<std::streamsize>(size))) return JsonFileError{"", "cannot be read"};
  return ParseContentJson(text);
}

}  // namespace ll
