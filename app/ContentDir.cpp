#include "app/ContentDir.h"

#include <SDL.h>

#include <memory>

namespace lastline {

namespace fs = std::filesystem;

std::filesystem::path FindContentDir(const fs::path& executableDir, const fs::path& workingDir) {
  auto holdsContent = [](const fs::path& dir) {
    std::error_code ignored;
    return fs::is_regular_file(dir / "content" / "manifest.json", ignored);
  };
  if (!executableDir.empty())
    for (fs::path dir : {executableDir, executableDir / "..", executableDir / ".." / ".."})
      if (holdsContent(dir)) return (dir / "content").lexically_normal();
  return workingDir / "content";
}

std::filesystem::path DefaultContentDir() {
  // SDL knows where the executable is on every platform it runs on; it needs no start-up for it.
  std::unique_ptr<char, void (*)(void*)> base(SDL_GetBasePath(), SDL_free);
  std::error_code ignored;
  return FindContentDir(base ? fs::path(base.get()) : fs::path(), fs::current_path(ignored));
}

}  // namespace lastline
