#pragma once
// A throwaway content folder written from strings, for tests that need a few files.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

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

/// `text` (JSON) with each object's repeated keys reduced to the last, where they stand first:
/// fixtures write a whole record, then the fields a test changes. Not JSON: `text` unchanged.
std::string LastKeyWins(const std::string& text);

/// Whether `errors` holds an error (not a warning) at that file and JSON pointer whose message
/// contains `message`.
bool HasError(const ll::ContentErrors& errors, const std::string& file, const std::string& pointer,
              const std::string& message);
/// The same for a warning.
bool HasWarning(const ll::ContentErrors& errors, const std::string& file, const std::string& pointer,
                const std::string& message);
/// Every entry, one per line, for failure messages; empty when there is none.
std::string Listed(const ll::ContentErrors& errors);

/// Files with one mistake, and the error it must give.
struct BadContentCase {
  const char* what;
  std::map<std::string, std::string> files;
  std::string file;     // where the error must be reported
  std::string pointer;  // and at which value
  std::string message;  // a part of the message
};
/// Loads each case in a folder of its own; returns one paragraph per case whose error is missing
/// (with what was reported instead), empty when every case reported its own.
std::string MissedErrors(const std::vector<BadContentCase>& cases);

/// Writes the files and loads them with every engine, game and test type registered.
std::unique_ptr<ll::ContentDb> LoadFiles(const TempDir& dir, const std::map<std::string, std::string>& files,
                                         ll::ContentErrors& errors);

}  // namespace test
