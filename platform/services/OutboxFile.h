#pragma once
// The outbox's file on disk: JSON lines, each appended whole or not at all.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Log.h"

namespace ll {

/// Reads the outbox file's whole lines. A last line without its newline (a write cut short by a
/// crash or a full disk) is moved to `<name>.broken-<N>` with one error line, so the next append
/// starts a line of its own. A missing file has no lines.
std::vector<std::string> ReadOutboxLines(const std::filesystem::path& file, const Log& log);

/// Appends `line` and its newline in one write; a write cut short is truncated back, so the file
/// never keeps part of a line. Returns why it failed, or an empty string.
std::string AppendOutboxLine(const std::filesystem::path& file, std::string_view line);

}  // namespace ll
