// Tests of the gridon-generate program itself: what it prints for --version and a bad command line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "core/GameState.h"
#include "core/RandomSource.h"
#include "library/LibraryLoader.h"
#include "library/SolutionCount.h"
#include "support/TempFolder.h"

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

TEST(GenerateProgramTest, CheckAcceptsTheShippedLibraryAndShowsItsGivens) {
  const ProgramRun run =
      RunGenerate(std::string("--check '") + GRIDON_SOURCE_DIR + "/data/Puzzles.all'");
  EXPECT_EQ(run.Status, 0) << run.Output;
  EXPECT_NE(run.Output.find("givens  puzzles\n"), std::string::npos) << run.Output;
  EXPECT_NE(run.Output.find("\n    31     1963\n"), std::string::npos) << run.Output;
  EXPECT_NE(run.Output.find("\n total    10000\n"), std::string::npos) << run.Output;
  EXPECT_NE(run.Output.find("a library the game accepts"), std::string::npos) << run.Output;
}

TEST(GenerateProgramTest, CheckNamesEveryDamagedLine) {
  std::string bytes;
  {
    std::ifstream in(std::string(GRIDON_SOURCE_DIR) + "/data/Puzzles.all", std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  ASSERT_EQ(bytes.size(), 10000u * 83);
  const auto at = [&](int line, int character) -> char& {
    return bytes[static_cast<std::size_t>(line - 1) * 83 + static_cast<std::size_t>(character - 1)];
  };
  at(5, 6) = 'x';                        // not a puzzle character
  std::swap(at(2000, 1), at(2000, 10));  // two columns each hold a digit twice
  for (int k = 1; k <= 81; ++k) {        // every given hidden: too few givens
    char& c = at(4444, k);
    if (c >= 'A' && c <= 'I') c = static_cast<char>(c - 'A' + '1');
  }
  // Givens hidden one by one until a second solution opens.
  for (int k = 1; k <= 81 && CountSolutions(std::string_view(&at(7777, 1), 81)) == 1; ++k) {
    char& c = at(7777, k);
    if (c >= 'A' && c <= 'I') c = static_cast<char>(c - 'A' + '1');
  }
  ASSERT_EQ(CountSolutions(std::string_view(&at(7777, 1), 81)), 2);
  testing::TempFolder folder;
  const auto damaged = folder / "Puzzles.all";
  std::ofstream(damaged, std::ios::binary) << bytes;

  const ProgramRun run = RunGenerate("--check '" + damaged.string() + "'");
  EXPECT_EQ(run.Status, 1);
  for (const char* named :
       {"Puzzles.all, line 5: character 6", "Puzzles.all, line 2000: column 1",
        "Puzzles.all, line 4444: it has 0 givens",
        "Puzzles.all, line 7777: its givens allow more than one solution", "4 faults"}) {
    EXPECT_NE(run.Output.find(named), std::string::npos) << named << "\n" << run.Output;
  }
  EXPECT_NE(run.Output.find("\n total     9996\n"), std::string::npos) << run.Output;
}

// A library whose lines end with CR alone reads as one line: the check names the line ends, in
// the very words the game's start-up uses, and nothing that follows from them.
TEST(GenerateProgramTest, CheckNamesCrOnlyLineEndsAsTheGameDoes) {
  std::string bytes;
  {
    std::ifstream in(std::string(GRIDON_SOURCE_DIR) + "/data/Puzzles.all", std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::erase(bytes, '\n');
  testing::TempFolder folder;
  std::ofstream(folder / "Puzzles.all", std::ios::binary) << bytes;

  GameState state;
  RandomSource random;
  const auto gameMessage = LoadPuzzles(state, random, folder.Path());
  ASSERT_TRUE(gameMessage.has_value());
  EXPECT_EQ(*gameMessage,
            "Puzzles.all, line 1: a line ends with CR alone; a library's lines end "
            "with CR LF.");

  const ProgramRun run = RunGenerate("--check '" + (folder / "Puzzles.all").string() + "'");
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Output.find(*gameMessage), std::string::npos) << run.Output;
  EXPECT_NE(run.Output.find("1 fault"), std::string::npos) << run.Output;
  EXPECT_EQ(run.Output.find("only 1 line"), std::string::npos) << run.Output;
}

}  // namespace
}  // namespace gridon
