#pragma once
#include <chrono>
#include <memory>
#include <optional>

#include "app/Options.h"
#include "platform/services/FolderWatch.h"

namespace lastline {

class Session;

/// --watch: when files under the content folder change, checks the content as `check` does. When
/// it passes, the current stage starts again on it; when it fails, the game plays on with the old
/// content and the first errors show on screen (until a reload that passes) and in the log. Each
/// outcome is a log line and a trace event `reload`.
class ContentWatch {
 public:
  /// How long the folder stays quiet after a change before it is read: a save that touches a few
  /// files, or edits in quick succession, reload once.
  static constexpr std::chrono::milliseconds kQuiet{15};
  /// The errors shown and traced, of however many.
  static constexpr std::size_t kShownErrors = 5;

  /// Watches options.content for `session` (which owns it); logs why when it cannot.
  ContentWatch(Session& session, const Options& options);
  ~ContentWatch();
  /// Reloads when the folder changed and has been quiet since; call between frames.
  void Poll();

 private:
  void Reload(std::chrono::steady_clock::time_point noticed);

  Session& session_;
  Options options_;
  std::unique_ptr<ll::FolderWatch> watch_;
  std::optional<std::chrono::steady_clock::time_point> firstChange_, lastChange_;
};

}  // namespace lastline
