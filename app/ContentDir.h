#pragma once
#include <filesystem>

namespace lastline {

/// Where the shipped content is when --content does not say: see FindContentDir, from the
/// executable's folder and the working directory.
std::filesystem::path DefaultContentDir();

/// The first folder named `content` holding a manifest.json beside the executable or one or two
/// folders above it (a build tree's build/<preset>/); else `content` in the working directory.
std::filesystem::path FindContentDir(const std::filesystem::path& executableDir, const std::filesystem::path& workingDir);

}  // namespace lastline
