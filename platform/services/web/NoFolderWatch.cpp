// The browser's files are a copy packed into the page: nothing edits them while it runs.
#include "platform/services/FolderWatch.h"

namespace ll {

std::unique_ptr<FolderWatch> WatchFolder(const std::filesystem::path&, std::vector<std::string>, std::string& problem) {
  problem = "the browser build cannot watch files";
  return nullptr;
}

}  // namespace ll
