// libFuzzer target: the shipped content with one file replaced by the input ("PATH\nTEXT"),
// checked as `lastline check` does and, when it passes, played for a few frames.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tests/support/FuzzInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static test::ContentFuzzer fuzzer;  // one copy of the content for the whole run
  fuzzer.Run(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
