#pragma once
#include <filesystem>

namespace lastline {

/// Where the shipped content is when --content does not say: see FindContentDir, from the
/// executable's folder and the working directory.
std::filesystem::path DefaultContentDir();

/// The first folder named `content` holding a manifest.json beside the executable or one or two
/// folders above it (a build tree's build/<preset>/); else `content` in the working directory.
std::filesystem::path FindContentDir(const std::filesystem::path& executableDir, const std::filesystem::path& workingDir);

/// A file that ships beside the content, such as app/sim/plot.py: looked for as FindContentDir
/// looks for the content; `relative` below the working directory when it is nowhere near.
std::filesystem::path FindShippedFile(const std::filesystem::path& relative);

}  // namespace lastline
