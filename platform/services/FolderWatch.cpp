#include "platform/services/FolderWatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <unordered_map>

namespace ll {

namespace {

// What an editor's save can look like: written in place, or written aside and renamed over.
constexpr std::uint32_t kChanges =
    IN_CLOSE_WRITE | IN_MODIFY | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;

class InotifyWatch : public FolderWatch {
 public:
  InotifyWatch(int fd, std::vector<std::string> extensions) : fd_(fd), extensions_(std::move(extensions)) {}
  ~InotifyWatch() override { close(fd_); }

  bool Watch(const std::filesystem::path& folder) {
    int wd = inotify_add_watch(fd_, folder.c_str(), kChanges | IN_ONLYDIR);
    if (wd < 0) return false;
    folders_[wd] = folder;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::end(it); it.increment(ec))
      if (it->is_directory(ec) && !it->is_symlink(ec)) Watch(it->path());
    return true;
  }

  bool Changed() override {
    bool changed = false;
    alignas(inotify_event) std::array<char, 16384> buffer;
    for (;;) {
      ssize_t n = read(fd_, buffer.data(), buffer.size());
      if (n <= 0) break;  // EAGAIN: nothing more for now
      for (ssize_t at = 0; at < n;) {
        auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        changed = changed || Counts(*event);
        // A folder made (or moved in) later is watched too, with whatever it already holds.
        if ((event->mask & IN_ISDIR) && (event->mask & (IN_CREATE | IN_MOVED_TO)) && event->len > 0) {
          auto it = folders_.find(event->wd);
          if (it != folders_.end()) Watch(it->second / event->name);
        }
        if (event->mask & IN_IGNORED) folders_.erase(event->wd);  // its folder went away
      }
    }
    return changed;
  }

 private:
  // The watched folder itself going, a folder below it, or a file of the kinds asked for.
  bool Counts(const inotify_event& event) const {
    if (event.mask & (IN_DELETE_SELF | IN_MOVE_SELF)) return true;
    if (event.len == 0 || event.mask & IN_IGNORED) return false;
    std::string_view name = event.name;
    if (name.front() == '.') return false;
    if (event.mask & IN_ISDIR || extensions_.empty()) return true;
    return std::any_of(extensions_.begin(), extensions_.end(),
                       [name](const std::string& e) { return name.size() > e.size() && name.ends_with(e); });
  }

  int fd_;
  std::vector<std::string> extensions_;
  std::unordered_map<int, std::filesystem::path> folders_;
};

}  // namespace

std::unique_ptr<FolderWatch> WatchFolder(const std::filesystem::path& folder, std::vector<std::string> extensions,
                                         std::string& problem) {
  int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd < 0) {
    problem = std::string("cannot watch files: ") + std::strerror(errno);
    return nullptr;
  }
  auto watch = std::make_unique<InotifyWatch>(fd, std::move(extensions));
  if (!watch->Watch(folder)) {
    problem = "cannot watch " + folder.string() + ": " + std::strerror(errno);
    return nullptr;
  }
  return watch;
}

}  // namespace ll
