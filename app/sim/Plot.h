#pragma once
#include <filesystem>
#include <string>

namespace lastline {

/// Draws the summary CSV as a PNG with the plotting script (python3 and matplotlib). Returns what
/// went wrong, or "" when the plot was written.
std::string DrawPlot(const std::filesystem::path& summaryCsv, const std::filesystem::path& png);

}  // namespace lastline
