// Tests of the gridon-generate program itself: what it prints for --version and a bad command line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace gridon {
namespace {

struct ProgramRun {
  int Status = -1;
  std::string Output;  // standard output and standard error together
};

ProgramRun RunGenerate(const std::string& arguments) {
  const std::string command =
      std::string("'") + GRIDON_GENERATE_PROGRAM + "' " + arguments + " 2>&1";
  ProgramRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer{};
  std::size_t count = 0;
  while ((count = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
    run.Output.append(buffer.data(), count);
  }
  const int status = ::pclose(pipe);
  run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(GenerateProgramTest, VersionNamesTheProgramAndTheProjectsVersion) {
  const ProgramRun run = RunGenerate("--version");
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Output, std::string("gridon-generate ") + GRIDON_PROJECT_VERSION + "\n");
}

TEST(GenerateProgramTest, ARepeatedOptionIsRefusedWithTheUsageText) {
  const ProgramRun run = RunGenerate("--from 1 --from 5 --output /nonexistent/never-written.txt");
  EXPECT_EQ(run.Status, 2);
  EXPECT_NE(run.Output.find("option --from is given twice"), std::string::npos) << run.Output;
  EXPECT_NE(run.Output.find("Usage: "), std::string::npos) << run.Output;
}

}  // namespace
}  // namespace gridon
