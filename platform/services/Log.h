#pragma once
// Information and error lines, fanned out to whoever listens (stderr, the trace, a test).
#include <functional>
#include <string_view>
#include <vector>

namespace ll {

enum class LogLevel { Info, Error };

/// "info" or "error".
std::string_view ToString(LogLevel level);

/// Receives every line; the text is only valid during the call.
using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Prints "[info] msg" or "[error] msg" on its own line to stderr.
void WriteToStderr(LogLevel level, std::string_view message);

/// The game's log. It starts with no sinks: a line nobody listens to goes nowhere.
class Log {
 public:
  /// Adds a sink after the existing ones; sinks receive lines in the order they were added.
  void AddSink(LogSink sink);
  /// Writes an information line (UTF-8, passed through untouched).
  void Info(std::string_view message) const { Write(LogLevel::Info, message); }
  /// Writes an error line (UTF-8, passed through untouched).
  void Error(std::string_view message) const { Write(LogLevel::Error, message); }

 private:
  void Write(LogLevel level, std::string_view message) const;

  std::vector<LogSink> sinks_;
};

}  // namespace ll
