#include "Scripts/Data/DecimalText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

/// A decimal d.ddd × 10^exponent.
struct Digits {
  std::string digits;
  int exponent = 0;

  /// Printf's correctly rounded scientific form of `value` with this many digits after the point.
  static Digits Rounded(float value, int precision) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*e", precision, static_cast<double>(value));
    std::string_view form(text);
    std::size_t e = form.find('e');
    Digits rounded;
    for (char c : form.substr(0, e))
      if (c != '.') rounded.digits += c;
    rounded.exponent = std::atoi(text + e + 1);
    return rounded;
  }

  /// The next decimal up with as many digits.
  Digits NextUp() const {
    Digits next = *this;
    int at = static_cast<int>(next.digits.size()) - 1;
    for (; at >= 0 && next.digits[at] == '9'; --at) next.digits[at] = '0';
    if (at >= 0) {
      ++next.digits[at];
    } else {
      next.digits.front() = '1';
      ++next.exponent;
    }
    return next;
  }

  std::string Scientific() const {
    std::string text = digits.substr(0, 1);
    if (digits.size() > 1) text += '.' + digits.substr(1);
    char power[8];
    std::snprintf(power, sizeof power, "e%+03d", exponent);
    return text + power;
  }

  bool ReadsBackAs(float value) const { return std::strtof(Scientific().c_str(), nullptr) == value; }
};

Digits FindShortestDigits(float value) {
  // A float needs 9 significant digits at most, which always read back.
  for (int precision = 0; precision < 8; ++precision) {
    Digits nearest = Digits::Rounded(value, precision);
    if (nearest.ReadsBackAs(value)) return nearest;
    // Just above a power of two the floats below lie twice as close: the nearest decimal may miss
    // below while the next one up, farther off, still reads back.
    Digits above = nearest.NextUp();
    if (above.ReadsBackAs(value)) return above;
  }
  return Digits::Rounded(value, 8);
}

std::string Fixed(float magnitude, const Digits& s) {
  int digits = static_cast<int>(s.digits.size());
  if (s.exponent >= digits - 1) {
    // A whole number: its exact digits, as printf writes it (what to_chars does, past the
    // shortest digits too).
    char text[48];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(magnitude));
    return text;
  }
  if (s.exponent >= 0) return s.digits.substr(0, s.exponent + 1) + '.' + s.digits.substr(s.exponent + 1);
  return "0." + std::string(-s.exponent - 1, '0') + s.digits;
}

}  // namespace

std::string DecimalTextWithPrintf(float value) {
  std::string sign = std::signbit(value) ? "-" : "";
  if (std::isnan(value)) return sign + "nan";
  if (std::isinf(value)) return sign + "inf";
  if (value == 0) return sign + "0";
  float magnitude = std::fabs(value);
  Digits shortest = FindShortestDigits(magnitude);
  std::string fixed = Fixed(magnitude, shortest);
  std::string scientific = shortest.Scientific();
  return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

std::string DecimalText(float value) {
#if defined(__cpp_lib_to_chars)
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc{} ? std::string(buffer, end) : std::string();
#else
  return DecimalTextWithPrintf(value);
#endif
}
