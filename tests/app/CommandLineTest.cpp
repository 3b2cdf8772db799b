// The lastline executable as a user runs it: exit codes, check output, headless runs.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/RunLastline.h"
#include "tests/support/TempContent.h"

namespace {

using test::Lastline;
using test::RunResult;

// Each row starts the executable once and checks its exit code and one piece of its output. Code 2
// marks a command line or an input that is refused before any play; only the --help row expects 0.
// A new option or limit needs a row here with the words the user must see.
TEST(CommandLine, ExitCodesAndUsage) {
  struct Case {
    std::string arguments;
    int exitCode;
    std::string says;
  };
  // Rows pair a bad value with the range named in the message, so changing a limit means changing
  // its row: 10000 is refused because stages end at 9999.
  for (auto& c : std::vector<Case>{{"--help", 0, "--headless"},
                                   {"--no-such-option", 2, "--headless"},
                                   {"--headless", 2, "--seconds"},
                                   {"--headless --seconds -1", 2, "seconds"},
                                   {"--headless --seconds 1 --dt 0", 2, "dt"},
                                   // nan passes every "is it positive" test; a tiny delta runs for ages
                                   {"--headless --seconds 1 --dt nan", 2, "--dt: must be a finite number"},
                                   {"--headless --seconds nan", 2, "--seconds: must be a finite number"},
                                   {"--headless --seconds inf", 2, "--seconds: must be a finite number"},
                                   {"--headless --seconds 1 --dt 1e-9", 2, "--dt: must be a finite number of seconds from 0.0001 to 0.333333"},
                                   // values no run can use: one range per option, in the game and the simulator alike
                                   {"--headless --seconds 1e308", 2, "--seconds: must be a finite number of seconds from 0 to 1e+06"},
                                   {"--headless --seconds 1 --stage 2147483647", 2, "--stage: must be a finite number of a stage from 0 to 9999"},
                                   {"--headless --seconds 1 --stage 10000", 2, "from 0 to 9999"},
                                   {"sim --dt 1e-300", 2, "--dt: must be a finite number of seconds from 0.0001 to 0.333333"},
                                   {"sim --jobs 1000", 2, "--jobs: must be a finite number of jobs from 0 to 256"},
                                   {"sim --stages 1-10000", 2, "stage numbers from 0 to 9999"},
                                   {"sim --max-seconds 1e308", 2, "from 0 to 1e+06"},
                                   {"--seconds 1 --screenshot x.png", 2, "--screenshot needs --headless"},
                                   {"--window 12by5", 2, "WIDTHxHEIGHT"},
                                   {"--headless --seconds 1 --script /nonexistent/script.txt", 2, "script"},
                                   {"--headless --seconds 1 --script /dev/zero", 2, "a script is a regular file"},
                                   {"check --content /nonexistent/lastline", 2, "does not exist"},
                                   {"--watch sim --stages 1-1 --seeds 1", 2, "--watch is for the window and --headless"}}) {
    RunResult run = Lastline(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << "\n" << run.output;
    // Only a fragment has to appear, so the rest of a message can be reworded freely. The
    // arguments are printed on failure because all rows share this line.
    EXPECT_NE(run.output.find(c.says), std::string::npos) << c.arguments << "\n" << run.output;
  }
}

// Both files are broken in different ways, and one run must report both, which shows that checking
// goes on after the first error.
TEST(CommandLine, CheckListsEveryErrorWithFileAndField) {
  test::TempDir content;
  // This file parses, but its reference names a scene that is not in the folder, so the error
  // carries the path of the field.
  content.Write("manifest.json", R"({"kind": "Manifest", "firstScene": "scenes/Missing"})");
  // The text stops after a key, so there is no field to blame and the error is placed at the root,
  // "/".
  content.Write("broken.json", R"({"kind": )");
  RunResult run = Lastline("check --content " + content.Path().string());
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("manifest.json:/firstScene: refers to \"scenes/Missing\""), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("broken.json:/: malformed JSON"), std::string::npos) << run.output;
}

TEST(CommandLine, ShippedContentChecksCleanAndRunsHeadless) {
  test::TempDir data;
  // Found beside the executable's build tree, wherever it is started from.
  EXPECT_EQ(Lastline("check", "cd / && ").exitCode, 0);
  RunResult run = Lastline("--headless --seconds 1 --trace --data-dir " + data.Path().string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(CommandLine, WindowWithNoDisplaySaysSoAndFails) {
  test::TempDir data;
  // Unsetting the display variables makes the window fail to open even on a desktop machine. The
  // arguments are valid, hence exit code 1 and not 2.
  RunResult run = Lastline("--seconds 1 --data-dir " + data.Path().string(), "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ");
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("no display"), std::string::npos) << run.output;
}

TEST(CommandLine, HeadlessScreenshotWritesAPng) {
  test::TempDir data;
  auto png = data.Path() / "shot.png";
  RunResult run = Lastline("--headless --seconds 0.5 --screenshot " + png.string() + " --data-dir " + data.Path().string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // file_size throws when the file is missing, which also fails the test. The 1000-byte floor
  // rules out an empty or barely started file; the picture itself is not decoded.
  EXPECT_GT(std::filesystem::file_size(png), 1000u);
}

TEST(CommandLine, AScreenshotThatCannotBeWrittenIsAnErrorAndExit1) {
  test::TempDir data;
  // On Linux /dev/full opens normally but every write to it fails for lack of space, so the error
  // has to be noticed while writing, not on opening.
  RunResult run = Lastline("--headless --seconds 0.1 --screenshot /dev/full --data-dir " + data.Path().string());
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("[error] no screenshot: cannot write /dev/full"), std::string::npos) << run.output;
}

TEST(CommandLine, ScriptIsCheckedBeforeTheRunAndDrivesThePointer) {
  test::TempDir data;
  data.Write("bad.txt", "0.5 press Canvas/TopBar/Restart\nsoon pointer down 1 2\n");
  RunResult bad = Lastline("--headless --seconds 1 --script " + (data.Path() / "bad.txt").string());
  EXPECT_EQ(bad.exitCode, 2) << bad.output;
  EXPECT_NE(bad.output.find("bad.txt:2:"), std::string::npos) << bad.output;

  // The press comes at 0.5 s, halfway through the one-second run, leaving time for the stage to
  // start again. The first line also shows that # comments are accepted.
  data.Write("restart.txt", "# the restart button starts the stage again\n0.5 press Canvas/TopBar/Restart\n");
  RunResult run = Lastline("--headless --seconds 1 --skip-tutorial --trace --script " + (data.Path() / "restart.txt").string() +
                           " --data-dir " + data.Path().string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  std::size_t first = run.output.find("\"message\":\"Game Start\"");
  // This has to stop the test: npos + 1 wraps to 0, so the next search would no longer mean "after
  // the first start".
  ASSERT_NE(first, std::string::npos);
  // Searching from one past the first match cannot find the same start again, so a hit proves that
  // the scripted press restarted the stage.
  EXPECT_NE(run.output.find("\"message\":\"Game Start\"", first + 1), std::string::npos) << run.output;
}

TEST(CommandLine, BadContentRefusesToStart) {
  test::TempDir content, data;
  // The manifest is valid JSON of the right kind but lacks firstScene, so a normal launch must
  // refuse it with code 2, as the check command does for bad content.
  content.Write("manifest.json", R"({"kind": "Manifest"})");
  RunResult run = Lastline("--headless --seconds 1 --content " + content.Path().string() + " --data-dir " + data.Path().string());
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("manifest.json:/firstScene"), std::string::npos) << run.output;
}

}  // namespace
