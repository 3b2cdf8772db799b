/*
 * Gathers content problems in the order they are reported and turns each into a single line of
 * text on request.
 */
#include "platform/content/ContentErrors.h"

#include <fmt/format.h>

#include <algorithm>

namespace ll {

namespace {

// Authored text ends up in messages; a newline in it must not break the one line per problem.
std::string OneLine(const std::string& text) {
  std::string line;
  for (char c : text) {
    // Plain char may be signed; without the cast, UTF-8 bytes from 0x80 up could be negative, pass
    // the < 0x20 test and be escaped.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') line += "\\n";
    else if (c == '\r') line += "\\r";
    else if (c == '\t') line += "\\t";
    else if (byte < 0x20 || byte == 0x7f) line += fmt::format("\\x{:02x}", byte);
    else line += c;
  }
  return line;
}

}  // namespace

std::string ContentError::ToString() const {
  // An empty pointer means the whole document and is shown as "/", as in "a.json:/: message".
  return OneLine((warning ? "warning: " : "") + file + ":" + (pointer.empty() ? "/" : pointer) + ": " + message);
}

void ContentErrors::Error(std::string file, std::string pointer, std::string message) {
  all_.push_back({std::move(file), std::move(pointer), std::move(message), false});
}

void ContentErrors::Warning(std::string file, std::string pointer, std::string message) {
  all_.push_back({std::move(file), std::move(pointer), std::move(message), true});
}

bool ContentErrors::HasErrors() const {
  return std::any_of(all_.begin(), all_.end(), [](auto& e) { return !e.warning; });
}

}  // namespace ll
