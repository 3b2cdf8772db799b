/*
 * Parses a complete decimal number under one syntax, whichever standard library is in use.
 * ParseDecimal uses floating-point from_chars where the library has it, and otherwise
 * ParseDecimalWithStrtod, which puts the text through IsPlainDecimal before strtod sees it.
 */
#include "app/DecimalText.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace lastline {

namespace {

std::size_t SkipDigits(std::string_view text, std::size_t at) {
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
  return at;
}

// strtod reads more than from_chars does (a '+', leading spaces, hexadecimal, inf): check the
// plain form first so that a script means the same on every build.
bool IsPlainDecimal(std::string_view text) {
  std::size_t at = !text.empty() && text[0] == '-' ? 1 : 0;
  std::size_t digitsEnd = SkipDigits(text, at);
  // Digits on both sides of the point count together, so "5." and ".5" pass while "." and "-"
  // fail.
  std::size_t mantissaDigits = digitsEnd - at;
  at = digitsEnd;
  if (at < text.size() && text[at] == '.') {
    digitsEnd = SkipDigits(text, at + 1);
    mantissaDigits += digitsEnd - at - 1;
    at = digitsEnd;
  }
  if (mantissaDigits == 0) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    std::size_t exponent = at + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    digitsEnd = SkipDigits(text, exponent);
    // An exponent mark needs a digit: "1e-5" passes, "1e" and "1e+" fail.
    if (digitsEnd == exponent) return false;
    at = digitsEnd;
  }
  return at == text.size();
}

}  // namespace

bool ParseDecimalWithStrtod(std::string_view text, double& out) {
  if (!IsPlainDecimal(text)) return false;
  // strtod needs a terminating null, which a string_view does not promise.
  std::string terminated(text);
  // strtod sets errno but never clears it, so an old ERANGE would refuse a good number.
  errno = 0;
  double value = std::strtod(terminated.c_str(), nullptr);
  if (errno == ERANGE || !std::isfinite(value)) return false;
  out = value;
  return true;
}

bool ParseDecimal(std::string_view text, double& out) {
#if defined(__cpp_lib_to_chars)
  const char* end = text.data() + text.size();
  double value = 0;
  auto [last, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || last != end || !std::isfinite(value)) return false;
  out = value;
  return true;
#else
  return ParseDecimalWithStrtod(text, out);
#endif
}

}  // namespace lastline
