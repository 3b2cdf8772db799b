#include "tests/support/FuzzInputs.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "app/Session.h"

namespace test {

namespace {

namespace fs = std::filesystem;

// Long enough for the first frames' creation, first-frame and per-frame steps and a script's early
// lines; short enough for hundreds of inputs a minute.
constexpr double kRunSeconds = 1;
constexpr double kRunDt = 1.0 / 30;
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

}  // namespace

ContentFuzzer::ContentFuzzer() {
  fs::copy(LASTLINE_SHIPPED_CONTENT, content_.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

FuzzOutcome ContentFuzzer::Run(std::string_view input) {
  const auto newline = input.find('\n');
  if (newline == std::string_view::npos || !UsablePath(input.substr(0, newline))) return {};
  const fs::path file = content_.Path() / fs::path(input.substr(0, newline)).lexically_normal();
  std::error_code ec;
  const bool existed = fs::is_regular_file(file, ec);
  if (!existed && fs::exists(file, ec)) return {};  // a folder of the content: nothing to replace
  const std::string original = existed ? ReadAll(file) : "";
  fs::create_directories(file.parent_path(), ec);
  if (ec) return {};
  std::ofstream(file, std::ios::binary) << input.substr(newline + 1);

  lastline::Options options;
  options.content = content_.Path();
  options.dataDir = data_.Path();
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
  options.dataDir = files_.Path() / "data";
  options.script = files_.Path() / "script.txt";
  std::ofstream(options.script, std::ios::binary) << script;
  return RunGame(options, [this](auto&... args) { return lastline::Session::Open(content_, args...); });
}

}  // namespace test
