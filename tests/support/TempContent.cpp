/*
 * Builds throwaway content folders for tests and looks up what loading them reported. LoadFiles
 * writes a case's files into a TempDir and loads the folder, collecting problems in a
 * ContentErrors; HasError and HasWarning search that list, and MissedErrors does the whole round
 * for a table of cases, adding the full list to its text when an expected error is absent.
 */
#include "tests/support/TempContent.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <fstream>
#include <unistd.h>

#include "platform/content/TypeRegistry.h"
#include "tests/support/Probe.h"

namespace test {

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  // The process id separates test processes running at once, the counter the folders within one
  // process.
  path_ = std::filesystem::temp_directory_path() /
          ("lastline-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  // An earlier process with the same id may have left a folder behind, whose files would mix with
  // this test's.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

void TempDir::Write(const std::string& relative, const std::string& text) const {
  auto file = path_ / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

namespace {
bool HasEntry(const ll::ContentErrors& errors, bool warning, const std::string& file, const std::string& pointer,
              const std::string& message) {
  for (auto& e : errors.All())
    if (e.warning == warning && e.file == file && e.pointer == pointer && e.message.find(message) != std::string::npos)
      return true;
  return false;
}
}  // namespace

bool HasError(const ll::ContentErrors& errors, const std::string& file, const std::string& pointer,
              const std::string& message) {
  return HasEntry(errors, false, file, pointer, message);
}

bool HasWarning(const ll::ContentErrors& errors, const std::string& file, const std::string& pointer,
                const std::string& message) {
  return HasEntry(errors, true, file, pointer, message);
}

std::string Listed(const ll::ContentErrors& errors) {
  std::string all;
  for (auto& e : errors.All()) all += "\n  " + e.ToString();
  return all;
}

std::string LastKeyWins(const std::string& text) {
  // An ordered object keeps a key where it first stood and overwrites its value:
  // {"a":1,"b":2,"a":3} gives {"a":3,"b":2}.
  const auto json = nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
  return json.is_discarded() ? text : json.dump();
}

std::unique_ptr<ll::ContentDb> LoadFiles(const TempDir& dir, const std::map<std::string, std::string>& files,
                                         ll::ContentErrors& errors) {
  RegisterTestTypes();
  for (auto& [name, text] : files) dir.Write(name, text);
  return ll::ContentDb::Load(dir.Path(), errors, ll::TypeRegistry::Global());
}

std::string MissedErrors(const std::vector<BadContentCase>& cases) {
  std::string missed;
  for (auto& c : cases) {
    TempDir dir;
    ll::ContentErrors errors;
    LoadFiles(dir, c.files, errors);
    if (!HasError(errors, c.file, c.pointer, c.message))
      missed += std::string(c.what) + ": expected " + c.file + ":" + c.pointer + " \"" + c.message + "\", got" +
                Listed(errors) + "\n";
  }
  return missed;
}

}  // namespace test
