/*
 * Builds a stage's result from the game's log and screens. The sink notes when the stage starts
 * and ends and counts errors, while See follows the highest merged grade frame by frame. Report
 * then combines these with the last screen and the result toast, so it has to be called while that
 * toast still exists.
 */
#include "app/sim/StageWatch.h"

#include <algorithm>

#include "Scripts/UI/TextSpawner.h"
#include "platform/ui/Text.h"

namespace lastline {

namespace {

// The stage runner's own log lines and toasts.
constexpr std::string_view kStartLine = "Game Start";
constexpr std::string_view kEndLine = "Game End";
constexpr std::string_view kWinToast = "WIN";
constexpr std::string_view kLoseToast = "LOSE";

bool OnSale(const bots::Screen& screen, std::string_view record) {
  return std::any_of(screen.buttons.begin(), screen.buttons.end(),
                     [record](const bots::ButtonView& b) { return b.record == record; });
}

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

// Only the first start line counts, and only the first end line after it, so a later stage in the
// same world does not move the times. Without a world the time is taken as 0.
void StageWatch::OnLine(ll::LogLevel level, std::string_view line) {
  const double now = world_ ? world_->Time().unscaledTime : 0;
  if (level == ll::LogLevel::Error && errors_++ == 0) firstError_ = line;
  if (line == kStartLine && !startedAt_) startedAt_ = now;
  if (line == kEndLine && startedAt_ && !endedAt_) endedAt_ = now;
}

// The highest grade is kept even after its cell has gone. With a grade 2 unit on sale and a grade
// 3 unit that is not, the result is 3.
void StageWatch::See(const bots::Screen& screen) {
  for (const bots::CellView& cell : screen.cells)
    if ((!topGrade_ || cell.grade > *topGrade_) && !OnSale(screen, cell.record)) topGrade_ = cell.grade;
}

void StageWatch::Report(RunResult& result, const bots::Screen& last) const {
  const double now = world_ ? world_->Time().unscaledTime : 0;
  // A start at 12.5 and an end at 95 give 82.5 seconds. An unfinished stage counts up to now, and
  // one that never started counts from 0.
  result.seconds = endedAt_.value_or(now) - startedAt_.value_or(0);
  result.errors = errors_;
  result.detail = firstError_;
  result.moneyLeft = last.money;
  result.topGrade = topGrade_;
  // With 5 lines of which 2 stand, 3 are lost. Without a field the figure stays absent rather than
  // 0.
  if (last.fieldLines > 0) result.linesLost = last.fieldLines - last.linesStanding;
  result.status = Ended() ? RunStatus::Ended : RunStatus::NoEnd;
  if (!Ended()) return;
  // The clock reads 0 through its last second, so a wall that falls then is still the cause.
  if (Verdict() == kWinToast) result.outcome = Outcome::BossKilled;
  else if (last.fieldLines > 0 && last.linesStanding == 0) result.outcome = Outcome::WallFallen;
  else if (last.clock == 0) result.outcome = Outcome::ClockOut;
  else result.outcome = Outcome::Lost;
}

}  // namespace lastline
