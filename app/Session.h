#pragma once
#include <memory>
#include <ostream>

#include "app/Options.h"
#include "app/ScriptDriver.h"
#include "platform/content/ContentDb.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/services/Analytics.h"
#include "platform/services/KeyValueStore.h"

namespace lastline {

class ContentWatch;

/// Makes every engine and game type known to the global registry.
ll::TypeRegistry& RegisterAllTypes();
/// How a run in that mode loads its content.
ll::LoadOptions LoadOptionsFor(const Options& options);
/// Loads the content with every engine and game type known; problems go to `errors`.
std::unique_ptr<ll::ContentDb> LoadContent(const std::filesystem::path& root, ll::ContentErrors& errors,
                                           ll::LoadOptions options = {});

/// Reads `text` as the content file `file` of `db` in place of the one loaded, and checks the whole
/// content again as LoadContent does (ContentDb::ReplaceFile: false when it cannot).
bool ReplaceContentFile(ll::ContentDb& db, std::string_view file, const std::string& text, ll::ContentErrors& errors);

/// A running game: the content, a World with its services, the manifest's first scene loaded.
class Session {
 public:
  /// Null when the content has errors; they are printed to `err` first. With --trace the events go
  /// to `traceOut`. Log lines go to stderr.
  static std::unique_ptr<Session> Open(const Options& options, std::ostream& err, std::ostream& traceOut);
  /// The same on content already loaded without errors, which sessions may share one after
  /// another (the simulator and the script fuzz target load it once), with the log going to
  /// `logSink`. An empty data folder keeps the store and the analytics in memory.
  static std::unique_ptr<Session> Open(std::shared_ptr<const ll::ContentDb> content, const Options& options,
                                       std::ostream& err, std::ostream& traceOut,
                                       ll::LogSink logSink = ll::WriteToStderr);

  ~Session();
  ll::World& World() { return *world_; }
  /// The script driver that feeds this session's input (empty unless --script gave one).
  ScriptDriver& Script();
  /// Feeds the script's due input; call before every step.
  void BeforeFrame();
  /// Steps the world at a fixed delta until `seconds` of unscaled time have passed.
  void RunFor(double seconds, double dt);
  /// Plays `content` (loaded without errors) from now on: the scene that was playing starts
  /// again on it, at the stage the progress record names, its tutorial flag as it stood.
  /// Warning: between frames only.
  void ReplaceContent(std::shared_ptr<const ll::ContentDb> content);

 private:
  Session();
  std::shared_ptr<const ll::ContentDb> content_;
  std::unique_ptr<ll::KeyValueStore> store_;
  std::unique_ptr<ll::AnalyticsOutbox> analytics_;
  std::unique_ptr<ll::World> world_;
  std::unique_ptr<ScriptDriver> script_;
  std::unique_ptr<ContentWatch> watch_;  // --watch only
};

/// The window: plays until it closes (or --seconds), with the sound device.
int RunWindowed(const Options& options);

/// `lastline check`: prints every content problem; 0 only when there is no error.
int RunCheck(const Options& options, std::ostream& out);
/// `lastline --headless`.
int RunHeadless(const Options& options);

}  // namespace lastline
