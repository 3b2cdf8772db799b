// The lastline executable as a user runs it: exit codes, check output, headless runs.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "tests/support/TempContent.h"

namespace {

struct RunResult {
  int exitCode;
  std::string output;  // stdout and stderr together
};

RunResult Lastline(const std::string& arguments) {
  std::string command = std::string(LASTLINE_BINARY) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  std::array<char, 4096> buffer{};
  while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
  int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(CommandLine, ExitCodesAndUsage) {
  struct Case {
    std::string arguments;
    int exitCode;
    std::string says;
  };
  for (auto& c : std::vector<Case>{{"--help", 0, "--headless"},
                                   {"--no-such-option", 2, "--headless"},
                                   {"--headless", 2, "--seconds"},
                                   {"--headless --seconds -1", 2, "seconds"},
                                   {"--headless --seconds 1 --dt 0", 2, "dt"},
                                   {"check --content /nonexistent/lastline", 2, "does not exist"}}) {
    RunResult run = Lastline(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << "\n" << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << c.arguments << "\n" << run.output;
  }
}

TEST(CommandLine, CheckListsEveryErrorWithFileAndField) {
  test::TempDir content;
  content.Write("manifest.json", R"({"kind": "Manifest", "firstScene": "scenes/Missing"})");
  content.Write("broken.json", R"({"kind": )");
  RunResult run = Lastline("check --content " + content.Path().string());
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("manifest.json:/firstScene: refers to \"scenes/Missing\""), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("broken.json:/: malformed JSON"), std::string::npos) << run.output;
}

TEST(CommandLine, ShippedContentChecksCleanAndRunsHeadless) {
  test::TempDir data;
  EXPECT_EQ(Lastline("check").exitCode, 0);
  RunResult run = Lastline("--headless --seconds 1 --trace --data-dir " + data.Path().string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(CommandLine, BadContentRefusesToStart) {
  test::TempDir content, data;
  content.Write("manifest.json", R"({"kind": "Manifest"})");
  RunResult run = Lastline("--headless --seconds 1 --content " + content.Path().string() + " --data-dir " + data.Path().string());
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("manifest.json:/firstScene"), std::string::npos) << run.output;
}

}  // namespace
