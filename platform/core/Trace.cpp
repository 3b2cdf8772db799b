/*
 * Writes each event as one JSON line, stamp first, with invalid UTF-8 replaced rather than thrown
 * on.
 */
#include "platform/core/Trace.h"

namespace ll {

void Trace::Emit(std::string_view type, const nlohmann::ordered_json& fields) {
  if (!out_) return;
  nlohmann::ordered_json line;
  line["frame"] = time_.frame;
  line["time"] = time_.unscaledTime;
  line["type"] = type;
  // A field named like a stamp overwrites it in place.
  for (auto& [key, value] : fields.items()) line[key] = value;
  *out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

}  // namespace ll
