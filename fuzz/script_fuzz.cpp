// libFuzzer target: the input as a --script file for the shipped game, read and, when it reads
// cleanly, fed to a few seconds of play.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tests/support/FuzzInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static test::ScriptFuzzer fuzzer;
  fuzzer.Run(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
