// What each bot does in a handful of board situations, given only the screen.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/bots/Bots.h"

namespace {

using lastline::bots::ButtonView;
using lastline::bots::CellView;
using lastline::bots::MakeBot;
using lastline::bots::Screen;

// Feeds hand-built screens to bots made by name and compares the input text they answer, where an
// empty optional means the bot does nothing. Board builds the base screen, and Disabled, Marked
// and FullPad0 work on copies of it. The numbers in an answer are positions in the screen's own
// lists, so the order of cells in a case decides the expected text. Table cases get a fresh bot,
// while the tests of turns and retries keep one bot across several looks, because what it
// remembers is what they check.
constexpr std::string_view kSword = "units/Sword1", kSword2 = "units/Sword2", kBow = "units/Bow1",
                           kSpear = "units/Spear1", kAxe = "units/Axe1";

// Three pads of four slots, pad 0 selected, two buttons that are on: swords at 10 and bows at 30.
Screen Board(std::optional<int> money, std::vector<CellView> cells = {}) {
  Screen s;
  s.money = money;
  s.buttons = {{10, true, kSword}, {30, true, kBow}};
  s.padCount = 3;
  s.padSlots = 4;
  s.selectedPad = 0;
  s.cells = std::move(cells);
  // One flag per lane, as many as there are pads. Marked writes into this by index without a
  // bounds check, so the size has to be set here first.
  s.markedLanes.assign(3, false);
  return s;
}

Screen Disabled(Screen s) {
  for (auto& b : s.buttons) b.enabled = false;
  return s;
}

Screen Marked(Screen s, std::vector<int> lanes, int selected = 0) {
  for (int lane : lanes) s.markedLanes[lane] = true;
  // This overwrites the selection even when the caller names none: pad 0 is selected again by
  // default.
  s.selectedPad = selected;
  return s;
}

// Pad 0 full of cells that no two merge, so the bar is off.
Screen FullPad0(int money) {
  // Four cells in slots 0 to 3 use up padSlots. Nothing derives the buttons from that, so Disabled
  // has to switch them off to match.
  return Disabled(Board(money, {{kSword2, 2, 0, 0}, {kSword, 1, 0, 1}, {kBow, 1, 0, 2}, {kSpear, 1, 0, 3}}));
}

struct Case {
  const char* what;
  std::string bot;
  Screen screen;
  std::optional<std::string> input;
};

TEST(BotDecisions, OneScreenEach) {
  const std::vector<Case> cases{
      {"idle never acts", "idle", Board(100, {{kSword, 1, 0, 0}, {kSword, 1, 1, 0}}), std::nullopt},
      {"buyer buys what it can afford", "buyer", Board(12), "buy 0"},
      {"buyer waits for money", "buyer", Board(9), std::nullopt},
      {"buyer waits while the purse shows no number", "buyer", Board(std::nullopt), std::nullopt},
      {"buyer skips a button that is off", "buyer", [] { auto s = Board(40); s.buttons[0].enabled = false; return s; }(), "buy 1"},
      {"buyer never merges", "buyer", Board(0, {{kSword, 1, 0, 0}, {kSword, 1, 1, 0}}), std::nullopt},
      {"buyer picks the emptiest pad with room when the bar is off", "buyer",
       [] { auto s = FullPad0(50); s.cells.push_back({kBow, 1, 1, 0}); return s; }(), "select-pad 2"},
      {"buyer does nothing when every pad is full", "buyer",
       [] { auto s = Disabled(Board(50)); s.padSlots = 0; return s; }(), std::nullopt},
      {"merger drags the later of two equal cells onto the earlier", "merger",
       Board(100, {{kBow, 1, 0, 0}, {kSword, 1, 0, 1}, {kSword, 1, 2, 0}}), "drag-cell 2 cell 1"},
      {"merger takes the highest grade first", "merger",
       Board(100, {{kSword, 1, 0, 0}, {kSword, 1, 0, 1}, {kSword2, 2, 1, 0}, {kSword2, 2, 2, 0}}), "drag-cell 3 cell 2"},
      {"merger does not merge different units of one grade", "merger", Board(12, {{kSword, 1, 0, 0}, {kBow, 1, 1, 0}}),
       "buy 0"},
      {"merger buys the twin of a cell waiting alone", "merger", Board(30, {{kBow, 1, 0, 0}}), "buy 1"},
      {"merger saves for two of a unit before it buys the first", "merger", Board(19), std::nullopt},
      {"merger buys the first of two it can afford", "merger", Board(20), "buy 0"},
      {"dodger moves a cell off a marked lane to the emptiest clear pad", "dodger",
       Marked(Board(100, {{kSword, 1, 0, 0}, {kBow, 1, 1, 0}, {kSword, 1, 1, 1}}), {1}), "drag-cell 1 pad 2"},
      {"dodger leaves a marked pad before buying", "dodger", Marked(Board(100), {0}), "select-pad 1"},
      {"dodger with every lane marked merges like the merger", "dodger",
       Marked(Board(100, {{kSword, 1, 0, 0}, {kSword, 1, 1, 0}}), {0, 1, 2}), "drag-cell 1 cell 0"},
      {"dodger with no mark buys like the merger", "dodger", Board(20), "buy 0"},
      {"dodger with room only on marked pads leaves the choice to the merger", "dodger",
       [] {
         // Lane 0 is clear but its pad is full, and the pads with room, 1 and 2, are marked, so
         // there is no clear pad to go to. The axe on pad 2 leaves pad 1 the emptiest.
         auto s = Marked(FullPad0(0), {1, 2});
         s.cells.push_back({kAxe, 1, 2, 0});
         return s;
       }(),
       "select-pad 1"},
      {"skilled moves a cell off a marked lane to the emptiest clear pad", "skilled",
       Marked(Board(100, {{kSword, 1, 0, 0}, {kBow, 1, 1, 0}}), {0}, 1), "drag-cell 0 pad 2"},
      {"skilled merges the highest grade first", "skilled",
       Board(100, {{kSword, 1, 0, 0}, {kSword, 1, 0, 1}, {kSword2, 2, 1, 0}, {kSword2, 2, 2, 0}}), "drag-cell 3 cell 2"},
      {"skilled spreads its cells: the emptiest clear pad before it buys", "skilled", Board(100, {{kSword, 1, 0, 0}}),
       "select-pad 1"},
      {"skilled buys the twin of a cell waiting alone", "skilled", Marked(Board(30, {{kBow, 1, 0, 0}}), {}, 1), "buy 1"},
      {"skilled saves for a pair", "skilled", Board(19), std::nullopt},
      {"skilled buys the one unit it can afford two of", "skilled", Board(20), "buy 0"},
      {"skilled with room only on marked pads buys all the same", "skilled", Marked(Board(20), {0, 1, 2}), "buy 0"},
      {"skilled with every pad full trashes the lowest cell without a twin", "skilled",
       [] {
         // With one slot a pad, these three cells fill the board. The purse of 20 just covers two
         // swords at 10. Bow and spear are both grade 1 without a twin, and the earlier one, cell
         // 1, is expected to go.
         auto s = Disabled(Board(20, {{kSword2, 2, 0, 0}, {kBow, 1, 1, 0}, {kSpear, 1, 2, 0}}));
         s.padSlots = 1;
         return s;
       }(),
       "drag-cell 1 trash"},
      {"skilled trashes nothing before it can pay for the pair", "skilled",
       [] {
         // The same full board with 19, one short of the 20 a pair of swords costs.
         auto s = Disabled(Board(19, {{kSword2, 2, 0, 0}, {kBow, 1, 1, 0}, {kSpear, 1, 2, 0}}));
         s.padSlots = 1;
         return s;
       }(),
       std::nullopt},
  };
  for (const Case& c : cases) {
    auto bot = MakeBot(c.bot);
    // A fatal check, since the next line dereferences the bot; a wrong answer there only fails its
    // own case and the loop goes on.
    ASSERT_NE(bot, nullptr) << c.bot;
    EXPECT_EQ(bot->Act(c.screen), c.input) << c.what;
  }
}

TEST(BotDecisions, BuyerTakesTheBarInTurn) {
  auto bot = MakeBot("buyer");
  EXPECT_EQ(bot->Act(Board(100)), "buy 0");
  EXPECT_EQ(bot->Act(Board(100)), "buy 1");
  EXPECT_EQ(bot->Act(Board(100)), "buy 0");
  // Too poor for the one whose turn it is: the one it can afford, rather than nothing.
  EXPECT_EQ(bot->Act(Board(20)), "buy 0");
  // The bow, passed over when 20 could not pay for its 30, is next as soon as the money is there.
  EXPECT_EQ(bot->Act(Board(100)), "buy 1");
}

TEST(BotDecisions, MergerGivesUpOnAUnitWhoseMergesChangeNothing) {
  auto bot = MakeBot("merger");
  // The purse of 20 covers two swords, so giving up shows as a purchase; with 19 the merger would
  // save and answer nothing.
  const Screen stuck = Board(20, {{kSword2, 2, 0, 0}, {kSword2, 2, 1, 0}});
  // The same screen coming back after a drag is how the bot can tell that the merge did nothing.
  // Three such drags are made before it turns to something else.
  for (int attempt = 0; attempt < 3; ++attempt) EXPECT_EQ(bot->Act(stuck), "drag-cell 1 cell 0") << attempt;
  EXPECT_EQ(bot->Act(stuck), "buy 0");
}

TEST(BotDecisions, MergerKeepsTryingWhenAMergeWorkedOrACellLeft) {
  auto bot = MakeBot("merger");
  // No money on these screens, so the only possible answers are the merge or nothing.
  const Screen pair = Board(0, {{kSword, 1, 0, 0}, {kSword, 1, 1, 0}});
  const Screen oneLeft = Board(0, {{kSword, 1, 0, 0}});
  // Five rounds go past the three fruitless drags that end the attempts in the test above. If a
  // vanished cell counted as a failure, a later round would answer nothing.
  for (int round = 0; round < 5; ++round) {
    EXPECT_EQ(bot->Act(pair), "drag-cell 1 cell 0") << round;
    // One of the two left the board before the drag: no lesson about the unit.
    EXPECT_EQ(bot->Act(oneLeft), std::nullopt) << round;
  }
  EXPECT_EQ(bot->Act(pair), "drag-cell 1 cell 0");
  EXPECT_EQ(bot->Act(Board(0, {{kSword2, 2, 1, 0}})), std::nullopt);  // merged
}

TEST(BotDecisions, SkilledKeepsAPairItCannotMergeAndTrashesALoner) {
  auto bot = MakeBot("skilled");
  Screen full = Disabled(Board(20, {{kSword, 1, 0, 0}, {kSword, 1, 1, 0}, {kSword2, 2, 2, 0}}));
  full.padSlots = 1;
  for (int attempt = 0; attempt < 3; ++attempt) EXPECT_EQ(bot->Act(full), "drag-cell 1 cell 0") << attempt;
  // The swords are the lower grade but have each other as twins, so the grade 2 cell goes instead.
  EXPECT_EQ(bot->Act(full), "drag-cell 2 trash");
}

// What the novice may answer on a screen, over many seeds: every answer it gives is one of
// `allowed`, and every one of `seen` comes up.
struct NoviceCase {
  const char* what;
  Screen screen;
  // Doing nothing is an answer too, held as an empty optional. `seen` must lie within `allowed`,
  // or the case fails whether or not the extra answer turns up.
  std::set<std::optional<std::string>> allowed, seen;
};

TEST(BotDecisions, TheNoviceChoosesAtRandomAmongWhatAPersonMightDo) {
  using Answers = std::set<std::optional<std::string>>;
  const Answers whims{"select-pad 1", "select-pad 2"};  // now and then, another pad with room
  // Takes the first set by value, so adding to it leaves the caller's set alone.
  auto with = [](Answers a, const Answers& more) { a.insert(more.begin(), more.end()); return a; };
  const std::vector<NoviceCase> cases{
      {"buys any kind it can afford", Board(40), with({"buy 0", "buy 1"}, whims), {"buy 0", "buy 1", "select-pad 1"}},
      {"buys only what it can afford", Board(12), with({"buy 0"}, whims), {"buy 0"}},
      {"waits for money", Board(9), with({std::nullopt}, whims), {std::nullopt}},
      {"changes pad when the bar is off", FullPad0(50), whims, whims},
      {"takes some of the merges it sees and drops some astray", Board(0, {{kSword, 1, 0, 0}, {kSword, 1, 1, 0}}),
       with({std::nullopt, "drag-cell 1 cell 0", "drag-cell 1 pad 0", "drag-cell 1 pad 1", "drag-cell 1 pad 2"}, whims),
       {std::nullopt, "drag-cell 1 cell 0", "drag-cell 1 pad 2"}},
      {"takes any pair, not only the best", Board(0, {{kSword, 1, 0, 0}, {kSword, 1, 0, 1}, {kSword2, 2, 1, 0}, {kSword2, 2, 2, 0}}),
       with({std::nullopt, "drag-cell 1 cell 0", "drag-cell 3 cell 2", "drag-cell 1 pad 0", "drag-cell 1 pad 1",
             "drag-cell 1 pad 2", "drag-cell 3 pad 0", "drag-cell 3 pad 1", "drag-cell 3 pad 2"},
            whims),
       {"drag-cell 1 cell 0", "drag-cell 3 cell 2"}},
      {"never dodges", Marked(Board(0, {{kSword, 1, 0, 0}}), {0}), with({std::nullopt}, whims), {std::nullopt}},
  };
  for (const NoviceCase& c : cases) {
    Answers given;
    // A fresh novice per seed, asked once, so only first answers count. An answer given 2% of the
    // time would be missed by 300 independent draws with a chance of 0.98^300, about 0.2%.
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
      const std::optional<std::string> answer = MakeBot("novice", seed)->Act(c.screen);
      EXPECT_TRUE(c.allowed.count(answer)) << c.what << ": " << answer.value_or("nothing") << " with seed " << seed;
      given.insert(answer);
    }
    for (auto& answer : c.seen) EXPECT_TRUE(given.count(answer)) << c.what << ": never " << answer.value_or("nothing");
  }
}

// Twenty looks at one screen, as the answers they give.
std::vector<std::optional<std::string>> Looks(const std::string& bot, std::uint64_t seed, const Screen& screen) {
  auto player = MakeBot(bot, seed);
  std::vector<std::optional<std::string>> answers;
  // The screen stays the same whatever is answered, so differences between looks come from the
  // bot's own draws and memory.
  for (int look = 0; look < 20; ++look) answers.push_back(player->Act(screen));
  return answers;
}

TEST(BotDecisions, SeededBotsRepeatTheirChoicesForASeedAndVaryThemBetweenSeeds) {
  const Screen screen = Board(100, {{kSword, 1, 0, 0}, {kSword, 1, 1, 0}});
  for (const char* bot : {"novice", "skilled"}) {
    // Skilled answers a pair by merging, which leaves little to chance; on the empty board 100
    // pays for two swords (20) or two bows (60). The conditional yields a temporary, which the
    // reference keeps alive for the rest of the loop body.
    const Screen& shown = std::string(bot) == "skilled" ? Board(100) : screen;
    EXPECT_EQ(Looks(bot, 7, shown), Looks(bot, 7, shown)) << bot;
    bool varied = false;
    // One differing seed is enough, and the loop stops there, since two seeds may happen to give
    // the same twenty answers.
    for (std::uint64_t seed = 8; seed < 20 && !varied; ++seed) varied = Looks(bot, seed, shown) != Looks(bot, 7, shown);
    EXPECT_TRUE(varied) << bot << ": every seed chose alike";
  }
}

TEST(BotDecisions, EveryNamedBotExistsAndAnUnknownOneDoesNot) {
  for (auto& name : lastline::bots::BotNames()) {
    EXPECT_NE(MakeBot(name), nullptr) << name;
    // Zero is what an unknown name gets, so a listed bot must have an interval above it.
    EXPECT_GT(lastline::bots::LookInterval(name), 0) << name;
  }
  EXPECT_EQ(MakeBot("nobody"), nullptr);
  EXPECT_EQ(lastline::bots::LookInterval("nobody"), 0);
}

}  // namespace
