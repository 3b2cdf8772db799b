#include "app/sim/StageWatch.h"

#include "Scripts/UI/TextSpawner.h"
#include "app/sim/Displays.h"

namespace lastline {

namespace {

// The stage runner's own log lines and toasts.
constexpr std::string_view kStartLine = "Game Start";
constexpr std::string_view kEndLine = "Game End";
constexpr std::string_view kWinToast = "WIN";
constexpr std::string_view kLoseToast = "LOSE";

// The latest result toast among the floating texts.
std::string_view Verdict() {
  if (!TextSpawner::Instance) return {};
  const auto& texts = TextSpawner::Instance->Object().Children();
  for (auto it = texts.rbegin(); it != texts.rend(); ++it)
    if (auto* label = (*it)->GetComponent<ll::Text>(); label && (label->text == kWinToast || label->text == kLoseToast))
      return label->text;
  return {};
}

}  // namespace

ll::LogSink StageWatch::Sink() {
  return [this](ll::LogLevel level, std::string_view line) { OnLine(level, line); };
}

void StageWatch::OnLine(ll::LogLevel level, std::string_view line) {
  const double now = world_ ? world_->Time().unscaledTime : 0;
  if (level == ll::LogLevel::Error && errors_++ == 0) firstError_ = line;
  if (line == kStartLine && !startedAt_) startedAt_ = now;
  if (line == kEndLine && startedAt_ && !endedAt_) endedAt_ = now;
}

void StageWatch::Report(RunResult& result) const {
  if (!world_) return;
  ll::World& world = *world_;
  const double now = world.Time().unscaledTime;
  result.seconds = endedAt_.value_or(now) - startedAt_.value_or(0);
  result.errors = errors_;
  result.detail = firstError_;
  if (auto* purse = world.FindFirst<IngameCost>()) result.moneyLeft = MoneyShown(*purse);
  result.status = Ended() ? RunStatus::Ended : RunStatus::NoEnd;
  if (!Ended()) return;
  const std::string_view verdict = Verdict();
  if (verdict == kWinToast) result.outcome = Outcome::BossKilled;
  else if (auto* clock = world.FindFirst<IngameTimer>(); clock && ClockShown(*clock) == 0) result.outcome = Outcome::ClockOut;
  else result.outcome = Outcome::Lost;
}

}  // namespace lastline
