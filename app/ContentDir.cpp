#include "app/ContentDir.h"

#include <SDL.h>

#include <memory>

namespace lastline {

namespace fs = std::filesystem;

namespace {

// The first of the executable's folder and the one or two above it that holds `probe`.
fs::path TreeHolding(const fs::path& executableDir, const fs::path& workingDir, const fs::path& probe) {
  std::error_code ignored;
  if (!executableDir.empty())
    for (fs::path dir : {executableDir, executableDir / "..", executableDir / ".." / ".."})
      if (fs::is_regular_file(dir / probe, ignored)) return dir.lexically_normal();
  return workingDir;
}

fs::path ExecutableDir() {
  // SDL knows where the executable is on every platform it runs on; it needs no start-up for it.
  std::unique_ptr<char, void (*)(void*)> base(SDL_GetBasePath(), SDL_free);
  return base ? fs::path(base.get()) : fs::path();
}

fs::path WorkingDir() {
  std::error_code ignored;
  return fs::current_path(ignored);
}

}  // namespace

std::filesystem::path FindContentDir(const fs::path& executableDir, const fs::path& workingDir) {
  return TreeHolding(executableDir, workingDir, fs::path("content") / "manifest.json") / "content";
}

std::filesystem::path DefaultContentDir() { return FindContentDir(ExecutableDir(), WorkingDir()); }

std::filesystem::path FindShippedFile(const fs::path& relative) {
  return TreeHolding(ExecutableDir(), WorkingDir(), relative) / relative;
}

}  // namespace lastline
