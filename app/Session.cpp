/*
 * Builds a playable game from the options and drives it frame by frame. LoadContent gathers
 * problems, Open turns clean content into a Session with its world and services, and the run
 * functions then step it, headless through RunFor or in a window through RunWindow. Both call
 * BeforeFrame ahead of each step, where content changes and script input enter. The session owns
 * the content, store and analytics and hands the world plain pointers to them, so they must
 * outlive its use of them.
 */
#include "app/Session.h"

#include <iostream>

#include "Scripts/GameTypes.h"
#include "Scripts/Struct/RunnerData.h"
#include "app/BoardCommands.h"
#include "app/ContentWatch.h"
#include "app/Screenshot.h"
#include "app/WindowFrontEnd.h"
#include "platform/audio/Audio.h"
#include "platform/PlatformTypes.h"
#include "platform/content/Manifest.h"
#include "platform/content/ObjectTree.h"
#include "platform/content/TypeRegistry.h"

namespace lastline {

ll::TypeRegistry& RegisterAllTypes() {
  auto& registry = ll::TypeRegistry::Global();
  ll::RegisterPlatformTypes(registry);
  RegisterGameTypes(registry);
  return registry;
}

ll::LoadOptions LoadOptionsFor(const Options& options) {
  // A headless run without a screenshot draws nothing: its pictures need never be decoded.
  return {.picturesWhenDrawn = options.mode == Options::Mode::Headless && options.screenshot.empty()};
}

std::unique_ptr<ll::ContentDb> LoadContent(const std::filesystem::path& root, ll::ContentErrors& errors,
                                           ll::LoadOptions options) {
  auto db = ll::ContentDb::Load(root, errors, RegisterAllTypes(), options);
  // The scene is ignored; the call is made for the problems it adds to `errors`. It is skipped
  // when the root is no folder.
  if (std::filesystem::is_directory(root)) ll::FirstScene(*db, errors);
  return db;
}

// Needs the types registered beforehand, since unlike LoadContent it takes the global registry as
// it is. True means the file was replaced, not that the content is sound: the caller must still
// look at `errors`.
bool ReplaceContentFile(ll::ContentDb& db, std::string_view file, const std::string& text, ll::ContentErrors& errors) {
  if (!db.ReplaceFile(file, text, errors, ll::TypeRegistry::Global())) return false;
  db.Check(errors, ll::TypeRegistry::Global());
  ll::FirstScene(db, errors);
  return true;
}

namespace {

// Every progress record, not only the first scene's: a scene loaded later reads the same copies.
template <class Change>
void ChangeProgress(ll::World& world, const ll::ContentDb& content, Change change) {
  // Changes the world's live copies and leaves the content as loaded, since other sessions may
  // play it later. The cast holds because AllOf yields only RunnerData entries.
  for (const ll::AssetEntry* entry : content.AllOf<RunnerData>())
    change(world.LiveCopy(*static_cast<const RunnerData*>(entry->value.get())));
}

// The first progress record's live state, when the content has one.
std::optional<RunnerData> CurrentProgress(ll::World& world, const ll::ContentDb& content) {
  auto records = content.AllOf<RunnerData>();
  if (records.empty()) return std::nullopt;
  // Returned by value, so it outlives the content it was read from when ReplaceContent swaps that
  // out.
  return world.LiveCopy(*static_cast<const RunnerData*>(records.front()->value.get()));
}

}  // namespace

std::unique_ptr<Session> Session::Open(const Options& options, std::ostream& err, std::ostream& traceOut) {
  ll::ContentErrors errors;
  std::shared_ptr<ll::ContentDb> content = LoadContent(options.content, errors, LoadOptionsFor(options));
  // Warnings are printed too, but only errors stop the opening.
  for (auto& e : errors.All()) err << e.ToString() << '\n';
  if (errors.HasErrors()) return nullptr;
  return Open(std::move(content), options, err, traceOut);
}

std::unique_ptr<Session> Session::Open(std::shared_ptr<const ll::ContentDb> content, const Options& options,
                                       std::ostream& err, std::ostream& traceOut, ll::LogSink logSink) {
  std::unique_ptr<Session> session(new Session());
  // Read before the world is built, so a bad script ends the opening early. Script() has added the
  // board commands by then, so lines using them pass the check.
  if (!options.script.empty()) {
    auto problems = session->Script().Load(options.script);
    for (auto& p : problems) err << p << '\n';
    if (!problems.empty()) return nullptr;
  }
  session->content_ = std::move(content);
  session->world_ = std::make_unique<ll::World>(options.seed);
  ll::World& world = *session->world_;
  world.GetLog().AddSink(std::move(logSink));
  if (options.trace) world.GetTrace().SetOutput(&traceOut);
  world.SetContent(session->content_.get());
  session->store_ = options.dataDir.empty() ? std::make_unique<ll::KeyValueStore>(world.GetLog())
                                            : std::make_unique<ll::KeyValueStore>(options.dataDir / "store.json", world.GetLog());
  world.SetStore(session->store_.get());
  session->analytics_ = options.dataDir.empty()
                            ? std::make_unique<ll::AnalyticsOutbox>()
                            : std::make_unique<ll::AnalyticsOutbox>(options.dataDir / "analytics.jsonl", world.GetLog());
  world.SetAnalytics(session->analytics_.get());
  // Both changes come before the scene is instantiated, so its objects start from the changed
  // record.
  if (options.stage) ChangeProgress(world, *session->content_, [&](RunnerData& p) { p.SelectStage = *options.stage; });
  if (options.skipTutorial) ChangeProgress(world, *session->content_, [](RunnerData& p) { p.ShowTutorial = true; });
  ll::ContentErrors errors;  // none: the content loaded cleanly
  world.InstantiateScene(ll::FirstScene(*session->content_, errors)->id);
  if (options.watch) session->watch_ = std::make_unique<ContentWatch>(*session, options);
  return session;
}

// Defined here because the header only declares ContentWatch, and deleting it through unique_ptr
// needs the full type. Members go in reverse order: the watch and the script, then the world, and
// last the services and content it points to.
Session::Session() = default;
Session::~Session() = default;

// The progress and the scene's id are copied first, while the old content is still in place. Just
// the stage and the tutorial flag carry over; other fields of the record start from the new
// content.
void Session::ReplaceContent(std::shared_ptr<const ll::ContentDb> content) {
  ll::World& world = *world_;
  const std::optional<RunnerData> progress = CurrentProgress(world, *content_);
  std::string scene = world.CurrentScene();
  world.ReplaceContent(content.get());
  content_ = std::move(content);  // the old content goes only now: nothing refers to it any more
  if (progress)
    ChangeProgress(world, *content_, [&](RunnerData& p) {
      p.SelectStage = progress->SelectStage;
      p.ShowTutorial = progress->ShowTutorial;
    });
  ll::ContentErrors errors;  // none: the content loaded cleanly
  // Falls back to the first scene when none was playing or the new content no longer has that one.
  if (scene.empty() || !content_->FindScene(scene)) scene = ll::FirstScene(*content_, errors)->id;
  world.InstantiateScene(scene);
}

// Made on first use; BeforeFrame tests script_ itself, so a session without a script never creates
// a driver.
ScriptDriver& Session::Script() {
  if (!script_) {
    script_ = std::make_unique<ScriptDriver>();
    AddBoardCommands(*script_);
  }
  return *script_;
}

void Session::BeforeFrame() {
  // Polled before the script is fed, so that after a reload the commands due now act on the new
  // scene.
  if (watch_) watch_->Poll();
  if (script_) script_->Feed(*world_);
}

// `seconds` is a point on the world's clock, not a length counted from this call. The half delta
// rounds to the nearest frame: from 0 to 1 s at 0.3, steps start at 0, 0.3 and 0.6, and at 0.9 the
// test 1.05 < 1 ends the loop.
void Session::RunFor(double seconds, double dt) {
  // Whole frames only: the same seconds and delta always make the same number of frames.
  while (world_->Time().unscaledTime + dt * 0.5 < seconds) {
    BeforeFrame();
    world_->Step(dt);
  }
}

int RunCheck(const Options& options, std::ostream& out) {
  ll::ContentErrors errors;
  LoadContent(options.content, errors);
  std::size_t errorCount = 0;
  for (auto& e : errors.All()) {
    out << e.ToString() << '\n';
    errorCount += e.warning ? 0 : 1;
  }
  out << errorCount << " errors, " << errors.All().size() - errorCount << " warnings\n";
  return errorCount == 0 ? 0 : 2;
}

// options.seconds must be set. Returns 2 when the session cannot open and 1 when the screenshot
// fails.
int RunHeadless(const Options& options) {
  auto session = Session::Open(options, std::cerr, std::cout);
  if (!session) return 2;
  session->RunFor(*options.seconds, options.dt);
  if (!options.screenshot.empty() && !SaveScreenshot(session->World(), options.screenshot)) return 1;
  return 0;
}

int RunWindowed(const Options& options) {
  auto session = Session::Open(options, std::cerr, std::cout);
  if (!session) return 2;
  // Asked for only here, so a headless run does not request the sound device.
  session->World().Get<ll::Audio>().UseDevice();
  return RunWindow(session->World(), options.seconds, options.windowWidth, options.windowHeight,
                   [&session] { session->BeforeFrame(); });
}

}  // namespace lastline
