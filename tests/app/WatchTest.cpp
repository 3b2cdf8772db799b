// --watch: a headless run on a copy of the content, edited while it plays, restarts its stage on a
// good edit, plays on through a broken one, and reloads once for edits in quick succession.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>
#include <nlohmann/json.hpp>

#include "app/Session.h"
#include "platform/render/Renderer.h"
#include "tests/support/RunningCommand.h"
#include "tests/support/TempContent.h"

namespace {

using namespace std::chrono_literals;

// A copy of the shipped content to edit, and a data folder.
struct EditableContent {
  EditableContent() {
    std::filesystem::copy(LASTLINE_SHIPPED_CONTENT, content.Path(), std::filesystem::copy_options::recursive);
  }

  /// Sets the first swordsman's damage, saved as an editor saves: in place, or written aside and
  /// renamed over the file.
  void SetSwordDamage(const nlohmann::json& damage, bool renamed = false) {
    auto file = content.Path() / "units/Sword1.json";
    nlohmann::json unit = nlohmann::json::parse(std::ifstream(file));
    unit["attackerData"]["Damage"] = damage;
    auto target = renamed ? content.Path() / "units/Sword1.json.new" : file;
    std::ofstream(target, std::ios::trunc) << unit.dump(1);
    if (renamed) std::filesystem::rename(target, file);
  }

  test::TempDir content, data;
};

// A headless run on the copy, with a script that keeps buying the first unit kind, so that
// swordsmen reach every boss of every stage, the stage after a reload too.
class WatchedRun : public EditableContent {
 public:
  explicit WatchedRun(const std::string& extra, double seconds = 5000) {
    std::string script;
    for (int t = 6; t < seconds; t += 3) script += std::to_string(t) + " buy 0\n";
    data.Write("buy.script", script);
    run.emplace("exec " + std::string(LASTLINE_BINARY) + " --headless --trace --skip-tutorial --seconds " +
                std::to_string(seconds) + " --content " + content.Path().string() + " --script " +
                (data.Path() / "buy.script").string() + " --data-dir " + data.Path().string() + " " + extra +
                " 2>" + (data.Path() / "stderr.txt").string());
  }

  /// The next traced event, or null when the run has ended (or fell silent).
  nlohmann::json Next() {
    while (auto line = run->ReadLine()) {
      auto event = nlohmann::json::parse(*line, nullptr, false);
      if (event.is_object()) return event;
    }
    return nullptr;
  }
  /// The next event for which `wanted` holds; null when the run ends first.
  template <class Wanted>
  nlohmann::json NextWhere(Wanted wanted, std::vector<nlohmann::json>* passed = nullptr) {
    for (nlohmann::json event = Next(); !event.is_null(); event = Next()) {
      if (wanted(event)) return event;
      if (passed) passed->push_back(event);
    }
    return nullptr;
  }
  /// The next hit a unit lands on a boss: units strike bosses only, and the field and units
  /// are struck by bosses.
  nlohmann::json NextHitOnABoss(std::vector<nlohmann::json>* passed = nullptr) {
    return NextWhere(
        [](const nlohmann::json& e) {
          if (e["type"] != "damage") return false;
          std::string object = e["object"];
          for (const char* notBoss : {"PlayerFieldSpawner", "Sword", "Bow", "Spear"})
            if (object.rfind(notBoss, 0) == 0) return false;
          return true;
        },
        passed);
  }
  nlohmann::json NextOfType(const std::string& type, std::vector<nlohmann::json>* passed = nullptr) {
    return NextWhere([&](const nlohmann::json& e) { return e["type"] == type; }, passed);
  }

  std::string Stderr() const {
    std::ifstream in(data.Path() / "stderr.txt");
    return {std::istreambuf_iterator<char>(in), {}};
  }

  std::optional<test::RunningCommand> run;
};

std::vector<std::string> StageLabels(const std::vector<nlohmann::json>& events) {
  std::vector<std::string> labels;
  for (auto& e : events)
    if (e["type"] == "label" && e["text"].get<std::string>().rfind("Stage ", 0) == 0) labels.push_back(e["text"]);
  return labels;
}

TEST(Watch, AGoodEditRestartsTheStageAndItsNewDamageHits) {
  WatchedRun w("--watch --stage 3");
  std::vector<nlohmann::json> before;
  nlohmann::json hit = w.NextHitOnABoss(&before);
  ASSERT_FALSE(hit.is_null()) << w.Stderr();
  ASSERT_NE(hit["damage"], 777.0);
  w.SetSwordDamage(777);

  nlohmann::json reload = w.NextOfType("reload");
  ASSERT_FALSE(reload.is_null()) << w.Stderr();
  EXPECT_EQ(reload["ok"], true) << reload;
  std::vector<nlohmann::json> after;
  hit = w.NextHitOnABoss(&after);
  ASSERT_FALSE(hit.is_null());
  EXPECT_EQ(hit["damage"], 777.0) << hit;
  // The stage that was playing starts again: the same number, with no tutorial.
  ASSERT_FALSE(StageLabels(before).empty());
  ASSERT_FALSE(StageLabels(after).empty());
  EXPECT_EQ(StageLabels(after).front(), StageLabels(before).back());
  for (auto& e : after) EXPECT_FALSE(e["type"] == "timescale" && e["value"] == 0) << "the tutorial paused it: " << e;
  EXPECT_NE(w.Stderr().find("reload: content checked and loaded"), std::string::npos) << w.Stderr();
}

TEST(Watch, ABrokenEditKeepsTheRunOnTheOldContentWithTheErrorsLogged) {
  WatchedRun w("--watch", 400);
  nlohmann::json hit = w.NextHitOnABoss();
  ASSERT_FALSE(hit.is_null()) << w.Stderr();
  const nlohmann::json oldDamage = hit["damage"];
  w.SetSwordDamage("lots");

  nlohmann::json reload = w.NextOfType("reload");
  ASSERT_FALSE(reload.is_null()) << w.Stderr();
  EXPECT_EQ(reload["ok"], false);
  ASSERT_FALSE(reload["errors"].empty()) << reload;
  EXPECT_NE(reload["errors"][0].get<std::string>().find("units/Sword1.json:/attackerData/Damage: expected a number"),
            std::string::npos)
      << reload;
  std::vector<nlohmann::json> between;
  hit = w.NextHitOnABoss(&between);
  ASSERT_FALSE(hit.is_null());
  EXPECT_EQ(hit["damage"], oldDamage);
  for (auto& e : between) EXPECT_FALSE(e["type"] == "log" && e["message"] == "Game Start") << "restarted: " << e;

  nlohmann::json last = hit;
  for (nlohmann::json e = w.Next(); !e.is_null(); e = w.Next()) last = e;
  EXPECT_EQ(w.run->Wait(), 0) << w.Stderr();
  EXPECT_GT(last["time"].get<double>(), 399) << "the run stopped early";
  EXPECT_NE(w.Stderr().find("[error] reload: units/Sword1.json:/attackerData/Damage"), std::string::npos) << w.Stderr();
}

TEST(Watch, EditsInQuickSuccessionReloadOnce) {
  WatchedRun w("--watch");
  ASSERT_FALSE(w.NextHitOnABoss().is_null()) << w.Stderr();
  // A few milliseconds apart, as a script or an editor's "save all" writes: well within the quiet
  // time the watch waits for, yet each seen on its own by a run that reloaded at once (the run
  // is read meanwhile, so that it never waits on its output).
  std::vector<std::string> lines;
  auto readFor = [&](std::chrono::milliseconds span) {
    const auto until = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < until)
      if (auto line = w.run->ReadLine(1ms)) lines.push_back(*line);
  };
  for (int damage = 101; damage <= 105; ++damage) {
    w.SetSwordDamage(damage, damage % 2 == 0);
    readFor(2ms);
  }
  // Many times the quiet time: a second reload would have come by now.
  readFor(400ms);
  std::vector<nlohmann::json> reloads, hitsAfter;
  for (auto& line : lines) {
    auto e = nlohmann::json::parse(line, nullptr, false);
    if (!e.is_object()) continue;
    if (e["type"] == "reload") reloads.push_back(e);
    else if (!reloads.empty() && e["type"] == "damage" && e["object"] == "Demon") hitsAfter.push_back(e);
  }
  ASSERT_EQ(reloads.size(), 1u) << w.Stderr();
  EXPECT_EQ(reloads[0]["ok"], true);
  ASSERT_FALSE(hitsAfter.empty());
  EXPECT_EQ(hitsAfter[0]["damage"], 105.0);
}

TEST(Watch, WithoutItAnEditChangesNothing) {
  WatchedRun w("", 600);
  nlohmann::json hit = w.NextHitOnABoss();
  ASSERT_FALSE(hit.is_null()) << w.Stderr();
  const nlohmann::json oldDamage = hit["damage"];
  w.SetSwordDamage(777);
  std::vector<nlohmann::json> rest;
  w.NextWhere([](const nlohmann::json&) { return false; }, &rest);
  int hits = 0;
  for (auto& e : rest) {
    EXPECT_NE(e["type"], "reload");
    if (e["type"] == "damage" && e["damage"] == 777.0) ADD_FAILURE() << "the edit reached the run: " << e;
    hits += e["type"] == "damage" && e["damage"] == oldDamage;
  }
  EXPECT_GT(hits, 0);
}

// In the window the errors stay over the game until an edit that passes takes them away.
TEST(Watch, TheErrorsStayOnScreenUntilAGoodReload) {
  EditableContent files;
  lastline::Options options;
  options.content = files.content.Path();
  options.dataDir = files.data.Path();
  options.skipTutorial = true;
  options.watch = true;
  std::ostringstream err, trace;
  auto session = lastline::Session::Open(options, err, trace);
  ASSERT_NE(session, nullptr) << err.str();
  ll::Renderer& renderer = session->World().Get<ll::Renderer>();
  auto stepUntil = [&](auto done) {
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (!done() && std::chrono::steady_clock::now() < until) {
      session->BeforeFrame();
      session->World().Step(1.0 / 60);
      std::this_thread::sleep_for(1ms);
    }
    return done();
  };
  const ll::ContentDb* before = session->World().Content();

  files.SetSwordDamage("lots");
  ASSERT_TRUE(stepUntil([&] { return !renderer.Notice().empty(); }));
  EXPECT_NE(renderer.Notice().find("units/Sword1.json:/attackerData/Damage"), std::string::npos) << renderer.Notice();
  EXPECT_EQ(session->World().Content(), before) << "the broken content was taken";

  files.SetSwordDamage(12);
  ASSERT_TRUE(stepUntil([&] { return session->World().Content() != before; }));
  EXPECT_EQ(renderer.Notice(), "");
}

}  // namespace
