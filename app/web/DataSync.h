#pragma once
#include <filesystem>
#include <string>

namespace lastline {

/// Keeps the browser's copy of the data folder (the store, the analytics outbox) up to date: the
/// folder lives in memory, mounted on IndexedDB, which holds only what is saved into it.
class DataSync {
 public:
  explicit DataSync(std::filesystem::path folder);
  /// After a frame: every half second, when a file in the folder was written since the last
  /// look, asks the page to save the folder (Module.saveData).
  void AfterFrame();

 private:
  /// Names, sizes and write times of the folder's files in one string: equal when nothing changed.
  std::string Fingerprint() const;

  std::filesystem::path folder_;
  std::string seen_;
  int frames_ = 0;
};

}  // namespace lastline
