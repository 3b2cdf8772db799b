#pragma once
#include <string>

/// A number as the game writes it in texts and log lines: the shortest form that reads back as
/// the same float, with no forced decimals (40, 12.5, 0.3); std::to_chars' plain form.
std::string DecimalText(float value);

/// The same text built from printf and strtof, for standard libraries with no floating-point
/// to_chars (emscripten 3.1's libc++): traces must read the same on every build.
std::string DecimalTextWithPrintf(float value);
