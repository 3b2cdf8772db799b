/*
 * Generates a schema for each content kind from the registered types and writes them one by one,
 * giving up at the first that fails.
 */
#include "app/SchemaCommand.h"

#include <fstream>

#include "app/Session.h"
#include "platform/content/SchemaWriter.h"

namespace lastline {

int RunSchema(const Options& options, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  std::filesystem::create_directories(options.schemaOut, ec);
  auto files = ll::ContentSchemas(RegisterAllTypes());
  for (auto& [name, schema] : files) {
    std::ofstream file(options.schemaOut / name, std::ios::binary | std::ios::trunc);
    file << schema.dump(1) << '\n';
    // Flushing before the test makes a failed open, write or flush all show here; files written
    // earlier stay.
    if (!file.flush()) {
      err << "lastline: cannot write " << (options.schemaOut / name).string() << '\n';
      return 1;
    }
  }
  out << files.size() << " schemas written to " << options.schemaOut.string() << '\n';
  return 0;
}

}  // namespace lastline
