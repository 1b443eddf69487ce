// Tests of the gridon-generate program itself: what it prints for --version and a bad command line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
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
  std::string Output;  // standard output, and standard error unless it goes elsewhere
};

// Runs gridon-generate; `errors` says where its standard error goes, with its output by default.
ProgramRun RunGenerate(const std::string& arguments, const std::string& errors = "&1") {
  const std::string command =
      std::string("'") + GRIDON_GENERATE_PROGRAM + "' " + arguments + " 2>" + errors;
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

ProgramRun RunGenerateSeparately(const std::string& arguments, std::string& errors) {
  testing::TempFolder folder;
  const auto errorFile = folder / "stderr.txt";
  ProgramRun run = RunGenerate(arguments, "'" + errorFile.string() + "'");
  std::ifstream in(errorFile, std::ios::binary);
  errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return run;
}

// Three puzzles of the shipped library (an easy one, one that needs an XY-Wing, one that needs
// trial) and a damaged line between them.
TEST(GenerateProgramTest, GradeGivesALinePerPuzzleAndATableOfLevelsAgainstGivens) {
  std::ifstream in(std::string(GRIDON_SOURCE_DIR) + "/data/Puzzles.all", std::ios::binary);
  std::string line;
  std::string fixture;
  for (int n = 1; n <= 4474 && std::getline(in, line); ++n) {
    if (n == 1 || n == 2 || n == 4474) fixture += line + "\n";
    if (n == 2) fixture += "not a puzzle line\r\n";
  }
  testing::TempFolder folder;
  const auto file = folder / "three.txt";
  std::ofstream(file, std::ios::binary) << fixture;
  std::string errors;
  const ProgramRun run = RunGenerateSeparately("--grade '" + file.string() + "'", errors);
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Output,
            "1\tEasy\t77\thidden single\n"
            "2\tHard\t106\tXY-Wing\n"
            "4\tTrial\t643\ttrial\n");
  EXPECT_NE(errors.find("three.txt, line 3: "), std::string::npos) << errors;
  EXPECT_NE(errors.find("givens      Easy  Moderate      Hard  Fiendish     Trial     total\n"),
            std::string::npos)
      << errors;
  EXPECT_NE(errors.find("\n total         1         0         1         0         1         3\n"),
            std::string::npos)
      << errors;
  EXPECT_NE(errors.find("1 line not graded"), std::string::npos) << errors;
}

TEST(GenerateProgramTest, ExplainPrintsTheSolvingPathOfAPastedPuzzle) {
  // Puzzle 2 of the library as 81 cells row by row, "." for the empty ones.
  std::ifstream in(std::string(GRIDON_SOURCE_DIR) + "/data/Puzzles.all", std::ios::binary);
  std::string line;
  std::getline(in, line);
  std::getline(in, line);
  std::string rows(81, '.');
  for (int k = 0; k < 81; ++k) {
    const char c = line[static_cast<std::size_t>(k)];
    if (c >= 'A' && c <= 'I')
      rows[static_cast<std::size_t>((k % 9) * 9 + k / 9)] = static_cast<char>(c - 'A' + '1');
  }
  std::string errors;
  const ProgramRun run = RunGenerateSeparately("--explain '" + rows + "'", errors);
  EXPECT_EQ(run.Status, 0) << errors;
  EXPECT_TRUE(errors.empty()) << errors;
  EXPECT_EQ(run.Output.rfind("In box 3, 1 can go only in row 2, column 8.\n", 0), 0u) << run.Output;
  EXPECT_NE(run.Output.find("\nRow 2, column 1 can hold only 2 or 7, "), std::string::npos)
      << run.Output;
  // The library line itself reads too, and gives the same path.
  std::string same;
  EXPECT_EQ(RunGenerateSeparately("--explain '" + line.substr(0, 81) + "'", same).Output,
            run.Output);
}

TEST(GenerateProgramTest, ExplainRefusesWhatIsNoPuzzle) {
  std::string errors;
  const ProgramRun run = RunGenerateSeparately("--explain '1.2'", errors);
  EXPECT_EQ(run.Status, 1);
  EXPECT_TRUE(run.Output.empty()) << run.Output;
  EXPECT_FALSE(errors.empty());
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

// A shipped line, by its number.
std::string LibraryLine(int number) {
  std::ifstream in(std::string(GRIDON_SOURCE_DIR) + "/data/Puzzles.all", std::ios::binary);
  std::string line;
  for (int n = 1; n <= number; ++n) std::getline(in, line);
  return line.substr(0, 81);
}

// A library line's givens as 81 cells row by row, "." for the empty ones.
std::string RowsOf(const std::string& line) {
  std::string rows(81, '.');
  for (int k = 0; k < 81; ++k) {
    const char c = line[static_cast<std::size_t>(k)];
    if (c >= 'A' && c <= 'I')
      rows[static_cast<std::size_t>((k % 9) * 9 + k / 9)] = static_cast<char>(c - 'A' + '1');
  }
  return rows;
}

// The line with its givens hidden one by one, from the first, until they allow two solutions.
std::string WithTwoSolutions(std::string line) {
  for (char& c : line) {
    if (c < 'A' || c > 'I') continue;
    c = static_cast<char>(c - 'A' + '1');
    if (CountSolutions(line, 2) == 2) return line;
  }
  return line;
}

// Lines of 81 cells grade as library lines do; lines whose givens allow no solution or several
// are refused by number while the others are still graded (a false unique rectangle would
// otherwise grade them "Hard").
TEST(GenerateProgramTest, GradeReadsCellLinesAndRefusesLinesWithoutOneSolution) {
  const std::string two = LibraryLine(2);
  std::string clashing = RowsOf(two);
  clashing[clashing.find('.')] = clashing[clashing.find_first_of("123456789")];
  const std::string fixture = RowsOf(two) + "\n" + WithTwoSolutions(two) + "\n" +
                              RowsOf(WithTwoSolutions(two)) + "\n" + clashing + "\n" + two + "\n";
  testing::TempFolder folder;
  const auto file = folder / "mixed.txt";
  std::ofstream(file, std::ios::binary) << fixture;
  std::string errors;
  const ProgramRun run = RunGenerateSeparately("--grade '" + file.string() + "'", errors);
  EXPECT_EQ(run.Status, 1);
  // Number, then the rest, of each graded line.
  std::map<int, std::string> graded;
  std::istringstream lines(run.Output);
  for (std::string out; std::getline(lines, out);) {
    graded[std::stoi(out)] = out.substr(out.find('\t'));
  }
  ASSERT_EQ(graded.size(), 2u) << run.Output;
  EXPECT_EQ(graded[1].substr(0, 6), "\tHard\t") << run.Output;
  EXPECT_EQ(graded[1], graded[5]) << "the same puzzle in both forms grades alike";
  for (const char* refused : {"line 2: ", "line 3: ", "line 4: "}) {
    EXPECT_NE(errors.find(std::string("mixed.txt, ") + refused), std::string::npos) << errors;
  }
  EXPECT_NE(errors.find("3 lines not graded"), std::string::npos) << errors;
}

// A line without an end, however long, is refused by its number without being held in memory,
// and the lines after it are graded.
TEST(GenerateProgramTest, GradeRefusesALongLineByNumberAndGoesOn) {
  const std::string line = LibraryLine(1);
  testing::TempFolder folder;
  const auto file = folder / "long.txt";
  {
    std::ofstream out(file, std::ios::binary);
    out << line << "\n" << std::string(3 * 1024 * 1024, '\0') << "\n" << line << "\n" << line;
  }
  std::string errors;
  const ProgramRun run = RunGenerateSeparately("--grade '" + file.string() + "'", errors);
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Output.substr(0, 2), "1\t") << run.Output;
  EXPECT_NE(run.Output.find("\n3\t"), std::string::npos) << run.Output;
  EXPECT_NE(run.Output.find("\n4\t"), std::string::npos) << run.Output;
  EXPECT_NE(errors.find("long.txt, line 2: longer than"), std::string::npos) << errors;
}

TEST(GenerateProgramTest, GradeOnAFolderIsAnError) {
  testing::TempFolder folder;
  std::string errors;
  const ProgramRun run = RunGenerateSeparately("--grade '" + folder.Path().string() + "'", errors);
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(errors.find("is a folder"), std::string::npos) << errors;
}

// A report that could not be written is a failure, told on standard error.
TEST(GenerateProgramTest, AFullStandardOutputFailsEveryReport) {
  testing::TempFolder folder;
  const auto file = folder / "one.txt";
  std::ofstream(file, std::ios::binary) << LibraryLine(1) << "\n";
  const std::string quoted = "'" + file.string() + "'";
  for (const std::string& arguments :
       {"--grade " + quoted, "--check " + quoted, "--explain '" + LibraryLine(1) + "'",
        std::string("--version"), std::string("--help"),
        std::string("--level easy --givens 30 --seed 1 --quiet")}) {
    std::string errors;
    const ProgramRun run = RunGenerateSeparately(arguments + " >/dev/full", errors);
    EXPECT_EQ(run.Status, 1) << arguments;
    EXPECT_NE(errors.find("could not be written"), std::string::npos) << arguments << errors;
  }
}

// Made puzzles: a line each, 81 cells row by row, a tab, the level, a tab, the score; the same
// lines for a seed whatever the number of jobs; names in any case; a name that is none refused.
TEST(GenerateProgramTest, MadePuzzlesAreWrittenALineEachTheSameWithAnyNumberOfJobs) {
  const ProgramRun one = RunGenerate("--level HARD --givens 28 --count 6 --seed 9 --quiet");
  EXPECT_EQ(one.Status, 0) << one.Output;
  EXPECT_EQ(RunGenerate("--level 3 --givens 28 --count 6 --seed 9 --jobs 2 --quiet").Output,
            one.Output);
  std::istringstream lines(one.Output);
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    ASSERT_GT(line.size(), 83u) << line;
    const std::string cells = line.substr(0, 81);
    EXPECT_EQ(cells.find_first_not_of(".123456789"), std::string::npos) << line;
    EXPECT_EQ(81 - std::count(cells.begin(), cells.end(), '.'), 28) << line;
    EXPECT_EQ(line.substr(81, 6), "\tHard\t") << line;
    EXPECT_GT(std::stoi(line.substr(87)), 0) << line;
  }
  EXPECT_EQ(count, 6);

  const ProgramRun practice = RunGenerate("--technique xy-wing --count 2 --seed 3 --quiet");
  EXPECT_EQ(practice.Status, 0) << practice.Output;
  EXPECT_EQ(std::count(practice.Output.begin(), practice.Output.end(), '\n'), 2);
  EXPECT_NE(practice.Output.find("\tHard\t"), std::string::npos) << practice.Output;

  const ProgramRun friday = RunGenerate("--today --date 2026-12-18");
  EXPECT_EQ(friday.Status, 0) << friday.Output;
  EXPECT_EQ(friday.Output.substr(81, 10), "\tFiendish\t") << friday.Output;
  EXPECT_EQ(RunGenerate("--today --date 2026-12-18").Output, friday.Output);

  for (const char* wrong : {"--level impossible --givens 30", "--level 6 --givens 30",
                            "--level easy", "--level easy --givens 16", "--technique jellyfish",
                            "--today --date 2026-02-30", "--technique x-wing --givens 30",
                            "--today --seed 4", "--level easy --givens 30 --from 2"}) {
    const ProgramRun run = RunGenerate(std::string(wrong) + " --quiet");
    EXPECT_EQ(run.Status, 2) << wrong << ": " << run.Output;
    EXPECT_NE(run.Output.find("Usage: "), std::string::npos) << wrong;
  }
}

}  // namespace
}  // namespace gridon
