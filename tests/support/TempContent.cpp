#include "tests/support/TempContent.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

#include "platform/content/TypeRegistry.h"
#include "tests/support/Probe.h"

namespace test {

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          ("lastline-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void TempDir::Write(const std::string& relative, const std::string& text) const {
  auto file = path_ / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

std::unique_ptr<ll::ContentDb> LoadFiles(const TempDir& dir, const std::map<std::string, std::string>& files,
                                         ll::ContentErrors& errors) {
  RegisterTestTypes();
  for (auto& [name, text] : files) dir.Write(name, text);
  return ll::ContentDb::Load(dir.Path(), errors, ll::TypeRegistry::Global());
}

}  // namespace test
