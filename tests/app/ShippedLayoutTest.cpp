// The shipped game as a player sees it: the fight stays under the HUD, the buttons fit a finger on
// a phone, the banner and the toasts do not cover each other, and the damage numbers of a stage go
// with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "Scripts/Entity/Boss.h"
#include "Scripts/UI/DamageSize.h"
#include "Scripts/UI/SpawnTextElement.h"
#include "Scripts/UI/TextSpawner.h"
#include "app/ScriptDriver.h"
#include "app/Session.h"
#include "platform/core/Canvas.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldPass.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/TempContent.h"

namespace {

constexpr double kFrame = 1.0 / 60;

bool Overlap(const ll::Rect& a, const ll::Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool Inside(const ll::Rect& inner, const ll::Rect& outer) {
  return inner.min.x >= outer.min.x && inner.max.x <= outer.max.x && inner.min.y >= outer.min.y &&
         inner.max.y <= outer.max.y;
}

class Shipped {
 public:
  explicit Shipped(int stage, const char* script = nullptr) {
    if (script) options.script = std::string(LASTLINE_SOURCE) + "/" + script;
    options.content = LASTLINE_SHIPPED_CONTENT;
    options.dataDir = data.Path();
    options.skipTutorial = true;
    options.stage = stage;
    options.trace = true;
    session = lastline::Session::Open(options, err, trace);
  }
  ll::World& World() { return session->World(); }
  void Step() { session->RunFor(World().Time().unscaledTime + kFrame, kFrame); }
  ll::Rect RectOf(const std::string& path) {
    ll::GameObject* object = lastline::FindObjectByPath(World(), path);
    EXPECT_NE(object, nullptr) << path;
    return object ? object->GetComponent<ll::RectTransform>()->ScreenRect() : ll::Rect{};
  }

  test::TempDir data;
  lastline::Options options;
  std::ostringstream err, trace;
  std::unique_ptr<lastline::Session> session;
};

// A boss dropping in from above or rising as it dies passes behind the band; once it stands, all of it shows.
bool PassesBehindTheHud(const ll::SpriteRenderer& sprite) {
  for (const ll::GameObject* o = &sprite.Object(); o; o = o->Parent())
    if (auto* boss = o->GetComponent<Boss>(); boss && boss->animator) {
      auto state = boss->animator->CurrentState();
      return state == "Enter" || state == "Dead";
    }
  return false;
}

TEST(ShippedLayout, EveryBossKindStandsWhollyUnderTheOpaqueHudThatHoldsTheHudElements) {
  // Stage 7 brings all three kinds, one after another, and keeps them on the field together.
  Shipped game(7);
  ASSERT_NE(game.session, nullptr) << game.err.str();
  ll::GameObject* band = lastline::FindObjectByPath(game.World(), "Canvas/HudBand");
  ASSERT_NE(band, nullptr);
  EXPECT_EQ(band->GetComponent<ll::Image>()->color.a, 1) << "the fight would show through the HUD";
  ll::Rect hud = band->GetComponent<ll::RectTransform>()->ScreenRect();
  for (const char* element : {"Canvas/TopBar", "Canvas/ShellButtons/Home", "Canvas/ShellButtons/Tutorial",
                              "Canvas/TopBar/Restart", "Canvas/BossHp", "Canvas/SkillBar/Slot0",
                              "Canvas/SkillBar/Slot2", "Canvas/TopBar/Stage"})
    EXPECT_TRUE(Inside(game.RectOf(element), hud)) << element << " lies outside the HUD's band";

  auto* camera = game.World().FindFirst<ll::Camera>();
  const ll::Rect ground{{1, 1}, {ll::kCanvasWidth - 1, ll::kCanvasHeight - 1}};
  int standingBossSprites = 0;
  for (int frame = 0; frame < 80 * 60; ++frame) {
    game.Step();
    if (frame % 5) continue;
    for (auto* sprite : game.World().FindAll<ll::SpriteRenderer>()) {
      if (!sprite->Object().ActiveInHierarchy()) continue;
      auto rect = ll::DrawnRect(*camera, *sprite);
      if (!rect || Inside(ground, *rect) || PassesBehindTheHud(*sprite)) continue;  // the ground lies under all
      ASSERT_FALSE(Overlap(*rect, hud)) << sprite->Object().Name() << " at " << game.World().Time().unscaledTime
                                        << " s reaches y " << rect->max.y << " over the HUD from " << hud.min.y;
      for (const ll::GameObject* o = &sprite->Object(); o; o = o->Parent()) standingBossSprites += o->GetComponent<Boss>() != nullptr;
    }
  }
  EXPECT_GT(standingBossSprites, 0) << "no boss stood on the field";
}

TEST(ShippedLayout, HomeHelpAndRestartAreAtLeast44PointsOnA390PointWidePhone) {
  Shipped game(1);
  ASSERT_NE(game.session, nullptr) << game.err.str();
  constexpr float kPointsPerPixel = 390.f / ll::kCanvasWidth;  // the canvas spans the phone's width
  for (const char* button : {"Canvas/ShellButtons/Home", "Canvas/ShellButtons/Tutorial", "Canvas/TopBar/Restart"}) {
    ll::Rect rect = game.RectOf(button);
    EXPECT_GE(rect.Width() * kPointsPerPixel, 44) << button;
    EXPECT_GE(rect.Height() * kPointsPerPixel, 44) << button;
  }
}

TEST(ShippedLayout, ThePhaseBannerAndAToastShownTogetherDoNotOverlapAndDrawOverEverythingButTheTutorial) {
  Shipped game(1);
  ASSERT_NE(game.session, nullptr) << game.err.str();
  ll::World& world = game.World();
  const ll::Rect canvas{{0, 0}, {ll::kCanvasWidth, ll::kCanvasHeight}};
  ll::GameObject* buy = lastline::FindObjectByPath(world, "Canvas/Board/PurchaseBar");
  ASSERT_NE(buy, nullptr);
  int together = 0;
  // The stage opens with its banner and the boss enters with another: a purse too short to pay
  // answers every press with a toast meanwhile.
  for (int frame = 0; frame < 6 * 60; ++frame) {
    if (frame % 20 == 0 && !buy->Children().empty()) lastline::PressObject(world, *buy->Children().front());
    game.Step();
    for (const char* phase : {"Canvas/PhaseBanner/Phase1", "Canvas/PhaseBanner/Phase2", "Canvas/PhaseBanner/Phase3"}) {
      ll::Rect banner = game.RectOf(phase);
      if (!Overlap(banner, canvas)) continue;
      for (auto* toast : world.FindAll<SpawnTextElement>()) {
        if (toast->Object().Name() != "Toast") continue;
        ++together;
        EXPECT_FALSE(Overlap(banner, toast->Object().GetComponent<ll::RectTransform>()->ScreenRect()))
            << "at " << world.Time().unscaledTime << " s";
      }
    }
  }
  EXPECT_GT(together, 0) << "the banner and a toast never showed at once";

  // Later siblings draw over earlier ones: only the tutorial, which pauses the game, covers the texts,
  // and the banner covers the whole board and HUD.
  ll::GameObject* canvasRoot = lastline::FindObjectByPath(world, "Canvas");
  std::vector<std::string> names;
  for (auto* layer : canvasRoot->Children()) names.push_back(layer->Name());
  auto at = [&](const std::string& name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names.back(), "TutorialPanel");
  EXPECT_EQ(names[names.size() - 2], "FloatingTexts");
  for (const char* below : {"HudBand", "TopBar", "BottomBar", "Board", "BossHp", "SkillBar", "ShellButtons", "Cells"})
    EXPECT_LT(at(below), at("PhaseBanner")) << below;
}

TEST(ShippedLayout, TheDamageNumbersOfAStageAreGoneSoonAfterTheNextOneStarts) {
  // A stage lost on the clock while units still strike the boss.
  Shipped game(1, "tests/app/clock-out.script");
  ASSERT_NE(game.session, nullptr) << game.err.str();
  ll::World& world = game.World();
  // Hits keep landing until the stage ends, so numbers are alive at its restart however short they live;
  // they must be gone well before the next boss can enter.
  std::size_t seen = 0;
  int restarts = 0;
  for (int frame = 0; frame < 120 * 60 && restarts < 1; ++frame) {
    game.Step();
    std::string trace = game.trace.str();
    auto start = trace.find("\"message\":\"Game Start\"", seen);
    seen = trace.size();
    if (start == std::string::npos || world.Time().unscaledTime < 1) continue;
    ++restarts;
    std::vector<ll::Ref<ll::GameObject>> numbers;
    for (auto* text : world.FindAll<SpawnTextElement>())
      if (text->Object().Name() == "Damage") numbers.emplace_back(&text->Object());
    EXPECT_FALSE(numbers.empty()) << "no hit landed near the stage's end: the run shows nothing";
    game.session->RunFor(world.Time().unscaledTime + 0.75, kFrame);
    for (auto& number : numbers) EXPECT_FALSE(number) << "a damage number lives on 0.75 s into the next stage";
  }
  EXPECT_EQ(restarts, 1);
}

TEST(ShippedLayout, ADamageNumberGrowsWithTheHitItShowsWithinItsBounds) {
  Shipped game(1);
  ASSERT_NE(game.session, nullptr) << game.err.str();
  game.Step();
  ASSERT_TRUE(TextSpawner::Instance);
  const std::vector<std::string> hits{"10", "2", "22", "44.5", "100000"};
  for (auto& hit : hits) TextSpawner::Instance->Spawn(TextType::Damage, hit, {0, 3, 0});
  game.Step();
  std::map<std::string, int> size;
  const DamageSize* sizing = nullptr;
  for (auto* number : game.World().FindAll<DamageSize>()) {
    size[number->label->text] = number->label->fontSize;
    sizing = number;
  }
  ASSERT_EQ(size.size(), hits.size());
  int base = size["10"];  // the authored size: a hit of the base damage
  EXPECT_LT(size["2"], base);
  EXPECT_GE(size["2"], std::floor(base * sizing->smallest));
  EXPECT_LT(base, size["22"]);
  EXPECT_LT(size["22"], size["44.5"]);
  EXPECT_LE(size["100000"], std::ceil(base * sizing->largest)) << "a huge hit covers the boss";
}

TEST(ShippedLayout, EveryTutorialPictureStaysInsideItsPanel) {
  Shipped game(1);
  ASSERT_NE(game.session, nullptr) << game.err.str();
  ll::GameObject* pages = lastline::FindObjectByPath(game.World(), "Canvas/TutorialPanel/Card/Pages");
  ASSERT_NE(pages, nullptr);
  ASSERT_FALSE(pages->Children().empty());
  for (ll::GameObject* page : pages->Children()) {
    ll::GameObject* picture = nullptr;
    for (ll::GameObject* part : page->Children())
      if (part->Name() == "Picture") picture = part;
    ASSERT_NE(picture, nullptr) << page->Name();
    ll::Rect panel = picture->GetComponent<ll::RectTransform>()->ScreenRect();
    std::vector<const ll::GameObject*> open{picture};
    while (!open.empty()) {
      const ll::GameObject* object = open.back();
      open.pop_back();
      for (const ll::GameObject* child : object->Children()) {
        open.push_back(child);
        if (child->GetComponent<ll::Image>()) {
          EXPECT_TRUE(Inside(child->GetComponent<ll::RectTransform>()->ScreenRect(), panel))
              << page->Name() << "/" << object->Name() << "/" << child->Name();
        }
      }
    }
  }
}

}  // namespace
