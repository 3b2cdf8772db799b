/*
 * Turns the calls of two analytics services into records that are either appended to a file as
 * JSON lines or kept in memory. Both services funnel into Post, which drops repeated keys, tells
 * the listener, then picks the destination by whether a file path is set. The key set is filled
 * from the file at construction, so it must be read before the first Post.
 */
#include "platform/services/Analytics.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/services/OutboxFile.h"

namespace ll {

AnalyticsOutbox::AnalyticsOutbox(std::filesystem::path file, Log& log) : file_(std::move(file)), log_(&log) {
  for (const std::string& line : ReadOutboxLines(*file_, log)) {
    // With exceptions off, a malformed line parses to a discarded value, which fails is_object and
    // is skipped below.
    const auto json = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
    // Lines of older launches carry no key; a line that is no record counts for nothing.
    if (!json.is_object() || !json.contains("key") || !json["key"].is_string() || !json.contains("service") ||
        !json["service"].is_string())
      continue;
    sentKeys_.insert(SentKey(json["service"].get<std::string>(), json["key"].get<std::string>()));
  }
}

// The newline keeps the pairs apart: without it, "a" with "bc" and "ab" with "c" would both give
// "abc".
std::string AnalyticsOutbox::SentKey(std::string_view service, std::string_view key) {
  return fmt::format("{}\n{}", service, key);
}

bool AnalyticsOutbox::Holds(std::string_view service, std::string_view key) const {
  return sentKeys_.find(SentKey(service, key)) != sentKeys_.end();
}

void AnalyticsOutbox::Post(std::string_view service, std::string_view event, std::string_view key) {
  if (!key.empty()) {
    if (Holds(service, key)) return;
    // Recorded before the callback and the write, so an onPost that posts the same key again is
    // stopped, and a failed write still blocks repeats during this launch.
    sentKeys_.insert(SentKey(service, key));
  }
  if (onPost) onPost(service, event);
  if (file_)
    Append(service, event, key);
  else
    records_.push_back({std::string(service), std::string(event)});
}

void AnalyticsOutbox::Append(std::string_view service, std::string_view event, std::string_view key) const {
  nlohmann::ordered_json record{{"service", service}, {"event", event}};
  if (!key.empty()) record["key"] = key;
  // Replacing bad UTF-8 keeps a malformed event name from costing the whole line.
  const auto line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::error_code ec;
  std::filesystem::create_directories(file_->parent_path(), ec);
  if (const std::string problem = AppendOutboxLine(*file_, line); !problem.empty())
    log_->Error(fmt::format("Could not write the analytics event {} to {}: {}", line, file_->string(), problem));
}

void AttributionService::TrackEvent(std::string_view eventToken, std::string_view key) {
  outbox_.Post(kName, eventToken, key);
}

void SocialService::Initialize(std::function<void()> onInitialized, std::function<void(bool)> onVisibility) {
  outbox_.Post(kName, "initialize");
  // Set before onInitialized runs, since that callback reads the outcome; the call is posted even
  // when initialisation fails.
  initialized_ = !failInitialization_;
  onVisibility_ = std::move(onVisibility);
  if (onInitialized) onInitialized();
}

void SocialService::ActivateApp() { outbox_.Post(kName, "activate_app"); }

void SocialService::LogAppEvent(std::string_view name, std::string_view key) { outbox_.Post(kName, name, key); }

}  // namespace ll
