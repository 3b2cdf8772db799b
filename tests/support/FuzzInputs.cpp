#include "tests/support/FuzzInputs.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "app/Session.h"
#include "platform/content/TypeRegistry.h"

namespace test {

namespace {

namespace fs = std::filesystem;

// Long enough for the first frames' creation, first-frame and per-frame steps, the first
// purchases' cells and a script's early lines; in frames as coarse as the game allows (its frame
// time stops at 1/3 s), so that an input costs a few milliseconds of play.
constexpr double kRunSeconds = 3;
constexpr double kRunDt = 0.2;
constexpr std::size_t kLongestPath = 200;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Plays the session `open` makes, if it makes one; what it printed are the problems.
template <class Open>
FuzzOutcome RunGame(lastline::Options options, const Open& open) {
  FuzzOutcome outcome;
  std::ostringstream err, trace;
  options.trace = true;  // the trace writes authored names and texts as JSON
  auto session = open(options, err, trace);
  outcome.problems = Lines(err.str());
  if (!session) return outcome;
  session->RunFor(kRunSeconds, kRunDt);
  outcome.ran = true;
  return outcome;
}

// Only a path that stays inside the copy; the fuzzer may name a new file or any existing one.
bool UsablePath(std::string_view text) {
  if (text.empty() || text.size() > kLongestPath || text.find('\0') != std::string_view::npos) return false;
  fs::path path(text);
  auto normal = path.lexically_normal();
  return path.is_relative() && !normal.empty() && *normal.begin() != ".." && normal.filename() != "." &&
         !normal.filename().empty();
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Each input starts as a first launch: an outbox grown over every earlier input would take longer
// to read at each start.
fs::path FreshDataDir(const TempDir& files) {
  const fs::path dir = files.Path() / "data";
  std::error_code ec;
  fs::remove_all(dir, ec);
  return dir;
}

}  // namespace

ContentFuzzer::ContentFuzzer() {
  fs::copy(LASTLINE_SHIPPED_CONTENT, content_.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  ll::ContentErrors errors;
  shipped_ = lastline::LoadContent(LASTLINE_SHIPPED_CONTENT, errors, {.picturesWhenDrawn = true});
  for (const auto& entry : fs::recursive_directory_iterator(LASTLINE_SHIPPED_CONTENT))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      shippedTexts_[fs::relative(entry.path(), LASTLINE_SHIPPED_CONTENT).generic_string()] = ReadAll(entry.path());
}

FuzzOutcome ContentFuzzer::Run(std::string_view input) {
  const auto newline = input.find('\n');
  if (newline == std::string_view::npos || !UsablePath(input.substr(0, newline))) return {};
  const fs::path relative = fs::path(input.substr(0, newline)).lexically_normal();
  const std::string text(input.substr(newline + 1));
  if (shippedTexts_.contains(relative.generic_string()))
    if (auto outcome = RunInPlace(relative.generic_string(), text)) return *outcome;
  return RunOnCopy(content_.Path() / relative, text);
}

std::optional<FuzzOutcome> ContentFuzzer::RunInPlace(const std::string& file, const std::string& text) {
  ll::ContentErrors errors;
  if (!lastline::ReplaceContentFile(*shipped_, file, text, errors)) return std::nullopt;
  FuzzOutcome outcome;
  for (auto& e : errors.All()) outcome.problems.push_back(e.ToString());
  if (!errors.HasErrors()) {
    lastline::Options options;
    options.dataDir = FreshDataDir(data_);
    outcome = RunGame(options, [this](auto&... args) { return lastline::Session::Open(shipped_, args...); });
  }
  ll::ContentErrors restored;  // the shipped text, known to pass: no need to check it again
  shipped_->ReplaceFile(file, shippedTexts_.at(file), restored, ll::TypeRegistry::Global());
  return outcome;
}

FuzzOutcome ContentFuzzer::RunOnCopy(const fs::path& file, std::string_view text) {
  std::error_code ec;
  const bool existed = fs::is_regular_file(file, ec);
  if (!existed && fs::exists(file, ec)) return {};  // a folder of the content: nothing to replace
  const std::string original = existed ? ReadAll(file) : "";
  fs::create_directories(file.parent_path(), ec);
  if (ec) return {};
  std::ofstream(file, std::ios::binary) << text;

  lastline::Options options;
  options.content = content_.Path();
  options.dataDir = FreshDataDir(data_);
  FuzzOutcome outcome = RunGame(options, [](auto&... args) { return lastline::Session::Open(args...); });

  if (existed) std::ofstream(file, std::ios::binary) << original;
  else fs::remove(file, ec);
  return outcome;
}

ScriptFuzzer::ScriptFuzzer() {
  ll::ContentErrors errors;
  content_ = lastline::LoadContent(LASTLINE_SHIPPED_CONTENT, errors);
}

FuzzOutcome ScriptFuzzer::Run(std::string_view script) {
  lastline::Options options;
  options.dataDir = FreshDataDir(files_);
  options.script = files_.Path() / "script.txt";
  std::ofstream(options.script, std::ios::binary) << script;
  return RunGame(options, [this](auto&... args) { return lastline::Session::Open(content_, args...); });
}

}  // namespace test
