#include "platform/content/ContentErrors.h"

#include <algorithm>

namespace ll {

std::string ContentError::ToString() const {
  return (warning ? "warning: " : "") + file + ":" + (pointer.empty() ? "/" : pointer) + ": " + message;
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
