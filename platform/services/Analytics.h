#pragma once
// The two analytics services as a local outbox: every call becomes one record, written as a JSON
// line to a file in the data directory, or kept in memory for tests. Nothing leaves the machine.
// A call may carry a key: a call whose service already holds that key, in this launch or in the
// file from an earlier one, is not sent again, so an event meant once goes out once even when the
// game died before it could note that it had sent it.
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Log.h"

namespace ll {

/// One analytics call as it went out.
struct AnalyticsRecord {
  std::string service;
  std::string event;
  bool operator==(const AnalyticsRecord&) const = default;
};

class AnalyticsOutbox;

/// The install-attribution service: tracks events by token.
class AttributionService {
 public:
  static constexpr std::string_view kName = "attribution";
  /// Warning: `outbox` must outlive the service.
  explicit AttributionService(AnalyticsOutbox& outbox) : outbox_(outbox) {}
  /// Tracks the event with this token; with a `key`, only when no call of this service holds it.
  void TrackEvent(std::string_view eventToken, std::string_view key = {});

 private:
  AnalyticsOutbox& outbox_;
};

/// The social-network service: initialisation, app activation and named app events.
class SocialService {
 public:
  static constexpr std::string_view kName = "social";
  /// Warning: `outbox` must outlive the service.
  explicit SocialService(AnalyticsOutbox& outbox) : outbox_(outbox) {}
  /// Initialises at once (a local outbox needs no connection), then calls `onInitialized`, which
  /// checks IsInitialized to learn the outcome. `onVisibility` hears ShowGame from then on.
  void Initialize(std::function<void()> onInitialized, std::function<void(bool isGameShown)> onVisibility = {});
  /// Whether an initialisation succeeded.
  bool IsInitialized() const { return initialized_; }
  /// Makes every later initialisation fail, as an unreachable service would (for tests).
  void FailInitialization() { failInitialization_ = true; }
  /// Reports that the app was activated.
  void ActivateApp();
  /// Logs the app event `name`, with no value and no parameters; with a `key`, only when no call
  /// of this service holds it.
  void LogAppEvent(std::string_view name, std::string_view key = {});
  /// The service covering (false) or uncovering (true) the game, as its own screens would; the
  /// local outbox has none, so only tests call it.
  void ShowGame(bool isGameShown) const {
    if (onVisibility_) onVisibility_(isGameShown);
  }

 private:
  AnalyticsOutbox& outbox_;
  bool initialized_ = false;
  bool failInitialization_ = false;
  std::function<void(bool)> onVisibility_;
};

/// Where both services' calls go.
class AnalyticsOutbox {
 public:
  /// Memory mode: calls are kept in Records() and nothing touches the disk.
  AnalyticsOutbox() = default;
  /// File mode: each call appends {"service", "event"} (and its "key", when it has one) as one
  /// whole line to `file`, creating its folders; a failed write is one error line in `log`. The
  /// keys of the lines already in the file count as sent (see ReadOutboxLines for a broken last
  /// line). Warning: `log` must outlive the outbox.
  AnalyticsOutbox(std::filesystem::path file, Log& log);
  AnalyticsOutbox(const AnalyticsOutbox&) = delete;  // the services keep `this`
  AnalyticsOutbox& operator=(const AnalyticsOutbox&) = delete;

  /// Sends one call: tells `onPost`, then writes the line or keeps the record. With a `key` that a
  /// call of `service` already holds, does nothing.
  void Post(std::string_view service, std::string_view event, std::string_view key = {});
  /// Whether a call of `service` with `key` went out, in this launch or (file mode) an earlier one.
  bool Holds(std::string_view service, std::string_view key) const;
  /// The calls kept in memory mode, in order (always empty in file mode).
  const std::vector<AnalyticsRecord>& Records() const { return records_; }

  /// The app's install-attribution service, posting here.
  AttributionService& Attribution() { return attribution_; }
  /// The app's social-network service, posting here; its state lasts as long as the outbox.
  SocialService& Social() { return social_; }

  /// Called for every call, in both modes.
  std::function<void(std::string_view service, std::string_view event)> onPost;

 private:
  void Append(std::string_view service, std::string_view event, std::string_view key) const;
  static std::string SentKey(std::string_view service, std::string_view key);

  std::optional<std::filesystem::path> file_;
  Log* log_ = nullptr;
  std::vector<AnalyticsRecord> records_;
  std::set<std::string, std::less<>> sentKeys_;  // service and key, as SentKey makes them
  AttributionService attribution_{*this};
  SocialService social_{*this};
};

}  // namespace ll
