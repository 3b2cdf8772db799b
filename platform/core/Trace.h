#pragma once
#include <nlohmann/json.hpp>
#include <ostream>
#include <string_view>

#include "platform/core/Time.h"

namespace ll {

/// One JSON object per line for each observable event, stamped with frame and unscaled time.
/// Off unless an output is set; callers test Enabled() before building an event.
class Trace {
 public:
  explicit Trace(const FrameTime& time) : time_(time) {}
  void SetOutput(std::ostream* out) { out_ = out; }
  bool Enabled() const { return out_ != nullptr; }
  /// Writes {"frame", "time", "type", ...fields}.
  void Emit(std::string_view type, const nlohmann::ordered_json& fields = nlohmann::ordered_json::object());

 private:
  const FrameTime& time_;
  std::ostream* out_ = nullptr;
};

}  // namespace ll
