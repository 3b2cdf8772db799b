#pragma once
#include <ostream>

#include "app/Options.h"

namespace lastline {

/// `lastline schema`: writes the JSON Schema of every content file kind into --out (created when
/// missing), one `KIND.schema.json` each and `content.schema.json` choosing among them by "kind".
/// 0, or 1 when a file cannot be written.
int RunSchema(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace lastline
