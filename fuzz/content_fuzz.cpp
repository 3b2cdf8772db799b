// libFuzzer target: the shipped content with one file replaced by the input ("PATH\nTEXT"),
// checked as `lastline check` does and, when it passes, played for a few seconds. Its mutator
// mostly makes an author's mistakes (ContentMutator), now and then libFuzzer's byte changes.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <string>
#include <random>
#include <string_view>

#include "tests/support/ContentMutator.h"
#include "tests/support/FuzzInputs.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static test::ContentFuzzer fuzzer;  // one copy of the content for the whole run
  fuzzer.Run(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t newline = input.find('\n');
  // Rarely the path too: a new path is a new file, tried with the whole folder loaded, far slower.
  if (newline == std::string_view::npos || seed % 64 == 0) return LLVMFuzzerMutate(data, size, maxSize);
  const test::ContentMutator& mutator = test::ShippedContentMutator();
  std::string text(input.substr(newline + 1));
  // One time in eight, and whenever the text is not JSON, bytes change: the reader's own faults.
  if (auto mutated = seed % 8 == 0 ? std::nullopt : mutator.Mutate(text, seed / 8)) {
    text = std::move(*mutated);
  } else {
    text.resize(std::max(text.size(), maxSize));
    text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), input.size() - newline - 1, text.size()));
  }
  const std::string result = mutator.KnownPath(std::string(input.substr(0, newline)), text, seed) + "\n" + text;
  if (result.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::memcpy(data, result.data(), result.size());
  return result.size();
}
