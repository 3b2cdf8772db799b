#pragma once
// The two analytics services as a local outbox: every call becomes one record, written as a JSON
// line to a file in the data directory, or kept in memory for tests. Nothing leaves the machine.
#include <filesystem>
#include <functional>
#include <optional>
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

/// Where both services' calls go.
class AnalyticsOutbox {
 public:
  /// Memory mode: calls are kept in Records() and nothing touches the disk.
  AnalyticsOutbox() = default;
  /// File mode: each call appends {"service", "event"} as one line to `file`, creating its folders;
  /// a failed write is one error line in `log`. Warning: `log` must outlive the outbox.
  AnalyticsOutbox(std::filesystem::path file, Log& log);

  /// Sends one call: tells `onPost`, then writes the line or keeps the record.
  void Post(std::string_view service, std::string_view event);
  /// The calls kept in memory mode, in order (always empty in file mode).
  const std::vector<AnalyticsRecord>& Records() const { return records_; }

  /// Called for every call, in both modes.
  std::function<void(std::string_view service, std::string_view event)> onPost;

 private:
  void Append(std::string_view service, std::string_view event) const;

  std::optional<std::filesystem::path> file_;
  Log* log_ = nullptr;
  std::vector<AnalyticsRecord> records_;
};

/// The install-attribution service: tracks events by token.
class AttributionService {
 public:
  static constexpr std::string_view kName = "attribution";
  /// Warning: `outbox` must outlive the service.
  explicit AttributionService(AnalyticsOutbox& outbox) : outbox_(outbox) {}
  /// Tracks the event with this token.
  void TrackEvent(std::string_view eventToken) { outbox_.Post(kName, eventToken); }

 private:
  AnalyticsOutbox& outbox_;
};

/// The social-network service: initialisation, app activation and named app events.
class SocialService {
 public:
  static constexpr std::string_view kName = "social";
  /// Warning: `outbox` must outlive the service.
  explicit SocialService(AnalyticsOutbox& outbox) : outbox_(outbox) {}
  /// Initialises at once (a local outbox needs no connection) and then calls `onInitialized`.
  void Initialize(std::function<void()> onInitialized);
  /// Whether Initialize has run.
  bool IsInitialized() const { return initialized_; }
  /// Reports that the app was activated.
  void ActivateApp() { outbox_.Post(kName, "activate_app"); }
  /// Logs the app event `name`, with no value and no parameters.
  void LogAppEvent(std::string_view name) { outbox_.Post(kName, name); }

 private:
  AnalyticsOutbox& outbox_;
  bool initialized_ = false;
};

}  // namespace ll
