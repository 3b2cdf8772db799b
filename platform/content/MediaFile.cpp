/*
 * Checks a media file by its type and size alone, without opening it.
 */
#include "platform/content/MediaFile.h"

#include <fmt/format.h>

#include "platform/content/ContentLimits.h"

namespace ll {

std::string MediaFileProblem(const std::filesystem::path& file) {
  std::error_code ec;
  // A failed query also counts as a missing file.
  if (!std::filesystem::is_regular_file(file, ec)) return "the file does not exist";
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) return "the file cannot be read: " + ec.message();
  // A file of exactly the limit passes.
  if (size > limits::kMaxMediaFileBytes)
    return fmt::format("the file has {} bytes; a sound or picture has at most {} bytes", size, limits::kMaxMediaFileBytes);
  return "";
}

}  // namespace ll
