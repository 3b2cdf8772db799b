#include "app/OptionRules.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/core/Time.h"

namespace lastline {

namespace {

// Headless runs take whole frames of --dt until --seconds have passed: a smaller delta would run
// for ages; a larger one than the game's longest frame would be cut to it anyway.
constexpr double kSmallestDt = 1e-4;
constexpr double kMostSeconds = 1e6;
constexpr int kMostJobs = 256;

}  // namespace

CLI::Validator NumberIn(double least, double most, const char* what) {
  return CLI::Validator(
      [=](const std::string& text) -> std::string {
        double value = 0;
        // CLI11's own number checks let "nan" through, and print their bounds in 309 digits.
        if (CLI::detail::lexical_cast(text, value) && std::isfinite(value) && value >= least && value <= most) return "";
        return fmt::format("must be a finite number of {} from {:g} to {:g}", what, least, most);
      },
      fmt::format("{:g}..{:g}", least, most));
}

CLI::Validator RunSeconds() { return NumberIn(0, kMostSeconds, "seconds"); }
CLI::Validator FrameDelta() { return NumberIn(kSmallestDt, ll::FrameTime::kMaxDelta, "seconds"); }
CLI::Validator StageNumber() { return NumberIn(0, kMaxStageNumber, "a stage").name("STAGE"); }
CLI::Validator JobCount() { return NumberIn(0, kMostJobs, "jobs"); }

}  // namespace lastline
