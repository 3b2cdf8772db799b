#pragma once
// Noticing that files under a folder changed, for reloading content while the game runs.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ll {

/// A watch on a folder and every folder below it (those made later too): files written, added,
/// removed or renamed. Inotify on Linux; the browser build has none.
class FolderWatch {
 public:
  virtual ~FolderWatch() = default;
  /// Whether anything changed since the last call; never waits.
  virtual bool Changed() = 0;
};

/// A watch on `folder` for files with one of `extensions` (".json"; any file when empty), or
/// nullptr with `problem` saying why there is none. Hidden files (".name") never count: editors
/// keep their swap files there.
std::unique_ptr<FolderWatch> WatchFolder(const std::filesystem::path& folder, std::vector<std::string> extensions,
                                         std::string& problem);

}  // namespace ll
