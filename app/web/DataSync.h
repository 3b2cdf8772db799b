#pragma once
#include <filesystem>
#include <string>

namespace lastline {

/// Keeps the browser's copy of the data folder (the store, the analytics outbox) up to date: the
/// folder lives in memory, mounted on IndexedDB, which holds only what is saved into it.
class DataSync {
 public:
  explicit DataSync(std::filesystem::path folder);
  /// After a frame: at most every half second of real time (a slow frame rate saves as often),
  /// when a file in the folder changed since the last look, asks the page to save the folder
  /// (Module.saveData).
  void AfterFrame();

 private:
  /// Names and contents of the folder's files in one string: equal when nothing changed. The
  /// contents, since the browser's file times count whole seconds and a rewrite keeps the size.
  std::string Fingerprint() const;

  std::filesystem::path folder_;
  std::string seen_;
  double lastLook_ = 0;  // emscripten_get_now() milliseconds
};

}  // namespace lastline
