#pragma once
// A throwaway content folder written from strings, for tests that need a few files.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/content/ContentDb.h"

namespace test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& Path() const { return path_; }
  /// Writes `text` to `relative` below the folder, creating folders on the way.
  void Write(const std::string& relative, const std::string& text) const;

 private:
  std::filesystem::path path_;
};

/// Whether `errors` holds an error (not a warning) at that file and JSON pointer whose message
/// contains `message`.
bool HasError(const ll::ContentErrors& errors, const std::string& file, const std::string& pointer,
              const std::string& message);
/// The same for a warning.
bool HasWarning(const ll::ContentErrors& errors, const std::string& file, const std::string& pointer,
                const std::string& message);
/// Every entry, one per line, for failure messages; empty when there is none.
std::string Listed(const ll::ContentErrors& errors);

/// Writes the files and loads them with every engine, game and test type registered.
std::unique_ptr<ll::ContentDb> LoadFiles(const TempDir& dir, const std::map<std::string, std::string>& files,
                                         ll::ContentErrors& errors);

}  // namespace test
