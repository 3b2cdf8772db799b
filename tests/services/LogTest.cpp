// The log hands every line, untouched, to each sink in the order they were added.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/Log.h"

namespace {

TEST(Log, EverySinkGetsEveryLineInOrderWithItsLevel) {
  ll::Log log;
  std::vector<std::string> lines;
  log.AddSink([&](ll::LogLevel level, std::string_view message) {
    // Both sinks append to one list under their own prefix, so the list shows the interleaving:
    // each line reaches first and second before the next line begins.
    lines.push_back("first " + std::string(ll::ToString(level)) + " " + std::string(message));
  });
  log.AddSink([&](ll::LogLevel level, std::string_view message) {
    lines.push_back("second " + std::string(ll::ToString(level)) + " " + std::string(message));
  });
  log.Info("Game Start");
  log.Error("EffectData에 해당하는 타입이 없습니다.");
  const std::vector<std::string> expected{
      "first info Game Start", "second info Game Start",
      "first error EffectData에 해당하는 타입이 없습니다.", "second error EffectData에 해당하는 타입이 없습니다."};
  EXPECT_EQ(lines, expected);
}

TEST(Log, StderrSinkTagsEachLine) {
  // Capturing must start before the writes, and GetCapturedStderr ends it. The whole text is
  // compared, so the tag, the order and the newline after each line all count.
  testing::internal::CaptureStderr();
  ll::WriteToStderr(ll::LogLevel::Info, "3번째 웨이브 시작");
  ll::WriteToStderr(ll::LogLevel::Error, "Effect Fab not found / Type:2");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[info] 3번째 웨이브 시작\n[error] Effect Fab not found / Type:2\n");
}

}  // namespace
