#pragma once
#include <string_view>

namespace lastline {

/// Reads the whole of `text` as a finite number in std::from_chars' plain syntax: an optional '-',
/// digits with an optional point, an optional exponent. No '+', spaces, hexadecimal, inf or nan.
/// False (and `out` untouched) otherwise.
bool ParseDecimal(std::string_view text, double& out);

/// The same syntax read through strtod, for standard libraries with no floating-point from_chars
/// (emscripten 3.1's libc++).
bool ParseDecimalWithStrtod(std::string_view text, double& out);

}  // namespace lastline
