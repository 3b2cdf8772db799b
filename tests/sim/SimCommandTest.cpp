// `lastline sim` as a designer runs it, on the stage fixture with a catalogue whose stages end by
// the clock: the first before anything is affordable, the second once bots have bought and merged,
// the last only after ages.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/RunCommand.h"
#include "tests/support/TracedEvents.h"
#include "tests/support/TempContent.h"

namespace {

const std::string& Fixture() {
  static const test::TempDir content;
  static const bool written = [] {
    std::filesystem::copy(std::string(LASTLINE_FIXTURES) + "/stage", content.Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    content.Write("data/stages.json", R"({"kind": "StageEntityData", "stageInfos": [
  {"Stage": 1, "FightTime": 2, "playerFieldData": "data/field", "stageWaveData": "data/waves", "entityDatas": ["data/sword1"]},
  {"Stage": 2, "FightTime": 30, "playerFieldData": "data/field", "stageWaveData": "data/waves", "entityDatas": ["data/sword1", "data/bow1"]},
  {"Stage": 3, "FightTime": 1000000, "playerFieldData": "data/field", "stageWaveData": "data/waves", "entityDatas": ["data/sword1"]}
]})");
    return true;
  }();
  static const std::string path = written ? content.Path().string() : "";
  return path;
}

using Ran = test::CommandRun;

// The table only: progress goes to stderr.
Ran Lastline(const std::string& arguments) {
  return test::RunCommand(std::string(LASTLINE_BINARY) + " " + arguments + " 2>/dev/null");
}

Ran Sim(const test::TempDir& out, const std::string& more) {
  return Lastline("sim --content " + Fixture() + " --out " + out.Path().string() + " " + more);
}

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST(SimCommand, TwoSweepsGiveTheSameResults) {
  test::TempDir a, b;
  // Spread over other numbers of processes, so that their order of finishing differs too.
  const std::string sweep = "--stages 1-2 --seeds 3";
  Ran first = Sim(a, sweep + " --jobs 4"), second = Sim(b, sweep + " --jobs 1");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_EQ(first.output.substr(0, first.output.find("wrote")), second.output.substr(0, second.output.find("wrote")));
  for (const char* file : {"runs.csv", "summary.csv", "sim.json"}) {
    EXPECT_FALSE(Read(a.Path() / file).empty()) << file;
    EXPECT_EQ(Read(a.Path() / file), Read(b.Path() / file)) << file;
  }
}

TEST(SimCommand, WritesTheColumnsAndThePlot) {
  test::TempDir out;
  Ran run = Sim(out, "--stages 1-2 --seeds 2 --bots idle,merger,novice --reaction 0.4");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // How the bots played heads the table and the JSON.
  EXPECT_EQ(FirstLine(run.output),
            "reaction: 0.4 s on average, each drawn around it; a look at the screen every idle 0.1 s, merger 0.1 s, novice 1 s");
  const auto json = nlohmann::json::parse(Read(out.Path() / "sim.json"));
  EXPECT_EQ(json["reaction"], 0.4);
  EXPECT_EQ(json["look_interval"], nlohmann::json::parse(R"({"idle": 0.1, "merger": 0.1, "novice": 1.0})"));
  const std::string runs = Read(out.Path() / "runs.csv"), summary = Read(out.Path() / "summary.csv");
  EXPECT_EQ(FirstLine(runs), "stage,bot,seed,status,outcome,seconds,lines_lost,top_grade,money_left,inputs,errors,detail");
  EXPECT_EQ(FirstLine(summary),
            "stage,bot,runs,wins,win_rate,win_low,win_high,median_seconds,p90_seconds,seconds_sd,boss_killed,wall_fallen,"
            "clock_out,other_loss,no_end,"
            "crashed,timed_out,lines_lost_mean,top_grade_median,top_grade_max,money_left_mean");
  // Stage 1's clock runs out after 2 s with 2 coins a second in the purse; nothing is on the board.
  EXPECT_NE(runs.find("\n1,idle,1,ended,clock out,"), std::string::npos) << runs;
  // No win in two runs: the true rate may still be as high as 66 %.
  EXPECT_NE(summary.find("\n1,idle,2,0,0.0,0.0,0.658,"), std::string::npos) << summary;
  EXPECT_NE(summary.find("\n2,merger,2,0,0.0,0.0,0.658,"), std::string::npos) << summary;
  EXPECT_NE(run.output.find("\ncliffs (a win rate 40 points below the stage before): none\n"), std::string::npos) << run.output;
  EXPECT_EQ(std::count(runs.begin(), runs.end(), '\n'), 1 + 2 * 3 * 2);
  const std::string png = Read(out.Path() / "plot.png");
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
}

// Columns of runs.csv.
enum { kTopGrade = 7, kMoneyLeft = 8, kInputs = 9, kErrors = 10 };

// Run rows of one stage and bot, split into their fields.
std::vector<std::vector<std::string>> Rows(const std::string& csv, const std::string& stageAndBot) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(csv);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(stageAndBot + ",", 0) != 0) continue;
    rows.emplace_back();
    std::istringstream fields(line);
    for (std::string field; std::getline(fields, field, ',');) rows.back().push_back(field);
  }
  return rows;
}

TEST(SimCommand, TheBuyerBuysAndTheMergerMerges) {
  // Stage 2: 30 s at 2 coins a second; swords at 10 make a grade-2 sword when two merge.
  test::TempDir out;
  Ran run = Sim(out, "--stages 2 --seeds 2 --bots idle,buyer,merger");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string runs = Read(out.Path() / "runs.csv");
  for (const auto& idle : Rows(runs, "2,idle")) {
    EXPECT_EQ(idle[kInputs], "0");
    EXPECT_EQ(idle[kMoneyLeft], "60") << "nothing bought";
  }
  for (const char* bot : {"buyer", "merger"}) {
    const auto rows = Rows(runs, std::string("2,") + bot);
    ASSERT_EQ(rows.size(), 2u) << runs;
    for (const auto& row : rows) {
      EXPECT_GE(std::stoi(row[kInputs]), 3) << bot;
      EXPECT_LT(std::stoi(row[kMoneyLeft]), 20) << bot << ": money left unspent";
      EXPECT_EQ(row[kErrors], "0") << bot << ": every input found its target";
      EXPECT_EQ(row[kTopGrade], std::string(bot) == "merger" ? "2" : "") << bot;
    }
  }
}

TEST(SimCommand, AHungRunIsReportedAndTheSweepGoesOn) {
  // Stage 3's clock never runs out within the run limit.
  test::TempDir out;
  Ran run = Sim(out, "--stages 2-3 --seeds 1 --bots idle --max-seconds 1000000 --run-limit 1");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string runs = Read(out.Path() / "runs.csv");
  EXPECT_NE(runs.find("\n2,idle,1,ended,clock out,"), std::string::npos) << runs;
  EXPECT_NE(runs.find("\n3,idle,1,timed out,"), std::string::npos) << runs;
  EXPECT_NE(run.output.find("stage 3 idle seed 1: timed out"), std::string::npos) << run.output;
}

TEST(SimCommand, AStageWithoutAnEndStopsAtTheGameTimeLimit) {
  test::TempDir out;
  Ran run = Sim(out, "--stages 3 --seeds 1 --bots idle --max-seconds 5");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string runs = Read(out.Path() / "runs.csv");
  EXPECT_NE(runs.find("\n3,idle,1,no end,,"), std::string::npos) << runs;
}

TEST(SimCommand, BadChoicesExitTwo) {
  test::TempDir out;
  for (const char* arguments : {"--stages 2-9", "--stages 3-1", "--stages x", "--bots idle,nobody", "--bots idle,",
                                "--seeds 0"})
    EXPECT_EQ(Sim(out, arguments).exitCode, 2) << arguments;
}

// The headless replay a recorded script names, run with a trace.
Ran Replay(const std::string& script, const test::TempDir& data) {
  const std::string replay = "lastline --headless";
  std::size_t at = script.rfind(replay);
  EXPECT_NE(at, std::string::npos) << script;
  if (at == std::string::npos) return {};
  std::string arguments = script.substr(at + std::string("lastline").size());
  arguments = arguments.substr(0, arguments.find('\n'));
  return Lastline(arguments + " --trace --data-dir " + data.Path().string());
}

TEST(SimCommand, ARecordedRunReplaysFrameForFrame) {
  test::TempDir out, record, data;
  ASSERT_EQ(Sim(out, "--stages 2 --seeds 1 --bots merger --record " + record.Path().string()).exitCode, 0);
  const std::string script = Read(record.Path() / "stage2-merger-seed1.script");
  // Each answer stands as a comment over the pointer events it was aimed as.
  EXPECT_NE(script.find("\n# drag-cell "), std::string::npos) << script;
  EXPECT_NE(script.find(" pointer down "), std::string::npos) << script;
  EXPECT_NE(script.find(" pointer up "), std::string::npos) << script;
  // The last comment names the exact replay: run it and see the stage end in its last frame.
  Ran run = Replay(script, data);
  ASSERT_EQ(run.exitCode, 0) << script;
  EXPECT_NE(run.output.find("\"text\":\"Stage 2\""), std::string::npos);
  auto frameOf = [&](std::size_t line) { return run.output.substr(line, run.output.find(',', line) - line); };
  std::size_t end = run.output.rfind("{", run.output.find("\"message\":\"Game End\""));
  std::size_t last = run.output.rfind("{\"frame\"");
  ASSERT_NE(end, std::string::npos) << run.output;
  EXPECT_EQ(frameOf(end), frameOf(last));
  // What the sweep saw is what the replay shows: the merge and the purse at the end.
  bool merged = false;
  for (const auto& board : test::TracedEvents(run.output, "board"))
    for (const auto& cell : board["cells"]) merged |= cell["grade"] == 2;
  EXPECT_TRUE(merged);
  std::string purse;
  for (const auto& label : test::TracedEvents(run.output, "label"))
    if (label["object"] == "Canvas/Money") purse = label["text"];
  const auto row = Rows(Read(out.Path() / "runs.csv"), "2,merger");
  ASSERT_EQ(row.size(), 1u);
  EXPECT_EQ(row[0][kMoneyLeft], purse);
}

TEST(SimCommand, ARecordedNoviceRunReplaysToTheSameTrace) {
  test::TempDir out, record, data;
  ASSERT_EQ(Sim(out, "--stages 2 --seeds 2 --bots novice --record " + record.Path().string()).exitCode, 0);
  const std::string script = Read(record.Path() / "stage2-novice-seed2.script");
  ASSERT_NE(script.find(" pointer down "), std::string::npos) << script;
  const std::string trace = Read(record.Path() / "stage2-novice-seed2.trace");
  ASSERT_FALSE(trace.empty());
  Ran run = Replay(script, data);
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, trace);
  EXPECT_FALSE(test::TracedEvents(trace, "board").empty()) << "the novice bought";
}

}  // namespace
