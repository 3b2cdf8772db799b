/*
 * Turns analytics calls into local records. Both services forward to Post under their own kName;
 * Post tells the listener first, then file_ alone decides between Append and the in-memory list.
 */
#include "platform/services/Analytics.h"

#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

namespace ll {

AnalyticsOutbox::AnalyticsOutbox(std::filesystem::path file, Log& log) : file_(std::move(file)), log_(&log) {}

void AnalyticsOutbox::Post(std::string_view service, std::string_view event) {
  if (onPost) onPost(service, event);
  if (file_)
    Append(service, event);
  else
    records_.push_back({std::string(service), std::string(event)});
}

void AnalyticsOutbox::Append(std::string_view service, std::string_view event) const {
  // Replacing bad UTF-8 keeps a malformed event name from costing the whole line.
  const auto line = nlohmann::ordered_json{{"service", service}, {"event", event}}.dump(
      -1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::error_code ec;
  // ec goes unread: if the folder is still missing, the open below fails and the stream check logs
  // it.
  std::filesystem::create_directories(file_->parent_path(), ec);
  std::ofstream out(*file_, std::ios::binary | std::ios::app);
  out << line << '\n';
  // Brings buffered write errors into the stream state before the check; otherwise they would
  // surface only when out is destroyed.
  out.flush();
  if (!out) log_->Error(fmt::format("Could not write the analytics event {} to {}", line, file_->string()));
}

void AttributionService::TrackEvent(std::string_view eventToken) { outbox_.Post(kName, eventToken); }

void SocialService::Initialize(std::function<void()> onInitialized, std::function<void(bool)> onVisibility) {
  outbox_.Post(kName, "initialize");
  initialized_ = !failInitialization_;
  onVisibility_ = std::move(onVisibility);
  // Runs after a failed initialisation too, and last, so the callback already sees the new state.
  if (onInitialized) onInitialized();
}

void SocialService::ActivateApp() { outbox_.Post(kName, "activate_app"); }

void SocialService::LogAppEvent(std::string_view name) { outbox_.Post(kName, name); }

}  // namespace ll
