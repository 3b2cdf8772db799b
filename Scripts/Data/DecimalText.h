#pragma once
#include <charconv>
#include <string>

/// A number as the game writes it in texts and log lines: the shortest form that reads back as
/// the same float, with no forced decimals (40, 12.5, 0.3).
inline std::string DecimalText(float value) {
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc{} ? std::string(buffer, end) : std::string();
}
