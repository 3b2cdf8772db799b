/*
 * Polls a folder watch between frames and reloads the content once a burst of changes has settled.
 * Poll keeps the times of the first and last change of the burst; Reload loads the content apart
 * from the running game and hands it to the session only when it has no errors. Otherwise the
 * session keeps what it has, and the errors go to the trace, the log and the on-screen notice.
 */
#include "app/ContentWatch.h"

#include <fmt/format.h>

#include "app/Session.h"
#include "platform/render/Renderer.h"

namespace lastline {

namespace {

using Clock = std::chrono::steady_clock;

// What content is made of: records and trees, pictures and sounds.
const std::vector<std::string> kContentFiles = {".json", ".png", ".wav", ".ogg"};

// Warnings are neither shown nor counted. `total` goes on counting past the limit: eight errors
// with a `count` of 5 give five lines and a total of 8, from which Notice writes "and 3 more".
std::vector<std::string> FirstErrors(const ll::ContentErrors& errors, std::size_t count, std::size_t& total) {
  std::vector<std::string> shown;
  total = 0;
  for (auto& e : errors.All()) {
    if (e.warning) continue;
    if (++total <= count) shown.push_back(e.ToString());
  }
  return shown;
}

std::string Notice(const std::vector<std::string>& shown, std::size_t total) {
  std::string text = fmt::format("Content not reloaded: {} error{}. Still playing the last good content.\n",
                                 total, total == 1 ? "" : "s");
  for (auto& line : shown) text += "\n• " + line;
  if (total > shown.size()) text += fmt::format("\n… and {} more (lastline check lists them all)", total - shown.size());
  return text;
}

}  // namespace

ContentWatch::ContentWatch(Session& session, const Options& options) : session_(session), options_(options) {
  std::string problem;
  watch_ = ll::WatchFolder(options.content, kContentFiles, problem);
  ll::Log& log = session.World().GetLog();
  // Without a watch the object stays usable: Poll returns at once.
  if (watch_) log.Info("watch: reloading " + options.content.string() + " when its files change");
  else log.Error("watch: " + problem);
}

ContentWatch::~ContentWatch() = default;

void ContentWatch::Poll() {
  if (!watch_) return;
  const auto now = Clock::now();
  if (watch_->Changed()) {
    // The first time stays put while the last moves with each change, so the quiet period restarts
    // every time. With changes seen at 0 and 10 ms, the reload comes at the first poll from 25 ms
    // on.
    if (!firstChange_) firstChange_ = now;
    lastChange_ = now;
    return;
  }
  if (!lastChange_ || now - *lastChange_ < kQuiet) return;
  // Both times are set and cleared together, so a last change implies a first. It is copied before
  // the reset because Reload measures from it, quiet wait included.
  const auto noticed = *firstChange_;
  firstChange_.reset();
  lastChange_.reset();
  Reload(noticed);
}

void ContentWatch::Reload(Clock::time_point noticed) {
  ll::ContentErrors errors;
  std::shared_ptr<const ll::ContentDb> content = LoadContent(options_.content, errors, LoadOptionsFor(options_));
  ll::World& world = session_.World();
  ll::Trace& trace = world.GetTrace();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - noticed).count();
  if (errors.HasErrors()) {
    std::size_t total = 0;
    std::vector<std::string> shown = FirstErrors(errors, kShownErrors, total);
    if (trace.Enabled()) trace.Emit("reload", {{"ok", false}, {"errors", shown}});
    world.GetLog().Error(fmt::format("reload: the content has {} error{}; playing on with the old content", total,
                                     total == 1 ? "" : "s"));
    for (auto& line : shown) world.GetLog().Error("reload: " + line);
    world.Get<ll::Renderer>().SetNotice(Notice(shown, total));
    return;
  }
  if (trace.Enabled()) trace.Emit("reload", {{"ok", true}});
  world.GetLog().Info(fmt::format("reload: content checked and loaded {} ms after the change; the stage starts again", ms));
  // Takes down the notice an earlier failed reload may have left.
  world.Get<ll::Renderer>().SetNotice("");
  // Comes last: `world` and `trace` were taken from the session before its content is replaced,
  // and nothing uses them afterwards.
  session_.ReplaceContent(std::move(content));
}

}  // namespace lastline
