#include "platform/services/Log.h"

#include <cstdio>
#include <utility>

namespace ll {

std::string_view ToString(LogLevel level) { return level == LogLevel::Info ? "info" : "error"; }

void WriteToStderr(LogLevel level, std::string_view message) {
  auto tag = ToString(level);
  // One fprintf per line so lines from several sources never interleave mid-line.
  std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(tag.size()), tag.data(), static_cast<int>(message.size()),
               message.data());
}

void Log::AddSink(LogSink sink) { sinks_.push_back(std::move(sink)); }

void Log::Write(LogLevel level, std::string_view message) const {
  for (const auto& sink : sinks_) sink(level, message);
}

}  // namespace ll
