#pragma once
// The persistent store of integers: one JSON object in a file, loaded once, written atomically.
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/services/Log.h"

namespace ll {

class KeyValueStore {
 public:
  /// The largest store file Load reads; a larger one is set aside as corrupt.
  static constexpr std::size_t kMaxFileBytes = 1u << 20;

  /// Loads `file`. A missing file is an empty store; a corrupt one (not JSON, not integers, not a
  /// regular file, larger than kMaxFileBytes) is renamed to `<name>.corrupt-<N>` (never
  /// overwriting an earlier one) with one error line, and the store starts empty. Temporary files
  /// left by killed writers are removed. Warning: `log` must outlive the store.
  explicit KeyValueStore(std::filesystem::path file, Log& log);
  /// Memory mode: starts empty and never touches the disk (Flush does nothing), so that a run that
  /// must not depend on or change the player's store gets one of its own.
  explicit KeyValueStore(Log& log) : log_(log) {}
  /// Says how many failed writes repeated an error already logged, if any did.
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  /// The value under `key`, or `fallback` when there is none.
  int GetInt(std::string_view key, int fallback) const;
  /// Sets `key` in memory (Flush writes it) and tells `onSet`.
  void SetInt(std::string_view key, int value);
  /// Whether `key` holds a value.
  bool HasKey(std::string_view key) const;
  /// Writes the store if it changed since the last write: through `<name>.tmp-<process id>`
  /// beside the file, synced and renamed over it, so the file is always one whole store; of two
  /// processes writing at once, the later rename wins.
  /// A failure keeps the values in memory and logs one error line, unless the same error was
  /// already logged (a data folder that refuses writes fails the same way every second).
  void Flush();

  /// Called on every SetInt, changed value or not.
  std::function<void(std::string_view key, int value)> onSet;

 private:
  void Load();
  void RemoveStaleTemps() const;
  void SetAside(std::string_view reason);
  void Write();

  struct Entry {
    int value;
    std::string quoted;  // the key as JSON text, escaped once when the key first comes
  };

  std::filesystem::path file_;  // empty in memory mode
  std::filesystem::path dir_;   // the file's folder; empty for the working folder
  std::filesystem::path temp_;  // this process's own temporary file beside it
  int tempOwner_ = 0;           // the process temp_ is named after
  Log& log_;
  std::map<std::string, Entry, std::less<>> values_;
  bool changed_ = false;
  bool dirMade_ = false;  // the folder was made (or found) by an earlier write that went through
  std::string text_;      // the file's text, rebuilt in place at every write
  std::set<std::string, std::less<>> loggedErrors_;
  int repeatedErrors_ = 0;  // failed writes whose error was already logged
};

}  // namespace ll
