#pragma once
#include <string>
#include <vector>

namespace ll {

/// One problem found in the content: the file (relative to the content root), the JSON pointer of
/// the offending value and a plain message.
struct ContentError {
  std::string file;
  std::string pointer;
  std::string message;
  bool warning = false;
  /// "file:pointer: message" (with "warning: " before warnings) on one line: control characters
  /// are written as escapes.
  std::string ToString() const;
};

/// Collects every problem instead of stopping at the first.
class ContentErrors {
 public:
  void Error(std::string file, std::string pointer, std::string message);
  void Warning(std::string file, std::string pointer, std::string message);
  const std::vector<ContentError>& All() const { return all_; }
  /// True when at least one entry is an error (warnings alone do not stop a run).
  bool HasErrors() const;

 private:
  std::vector<ContentError> all_;
};

}  // namespace ll
