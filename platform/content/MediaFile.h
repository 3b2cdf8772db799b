#pragma once
#include <filesystem>
#include <string>

namespace ll {

/// What keeps a sound or picture file from being decoded: "" when it is a regular file within the
/// size limit of ContentLimits.h, else a short reason such as "the file does not exist".
std::string MediaFileProblem(const std::filesystem::path& file);

}  // namespace ll
