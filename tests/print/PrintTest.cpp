// Printing read back from PDF: the game on the board, puzzle sheets and their solutions, the
// sheet writer's failures, and a game left exactly as it was by any of it.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "library/LibraryFixture.h"
#include "library/PuzzleLine.h"
#include "library/SolutionCount.h"
#include "print/PagePainter.h"
#include "print/PdfReading.h"
#include "print/SheetPdf.h"
#include "solver/Grading.h"
#include "support/FixedClock.h"
#include "support/TempFolder.h"
#include "window/Display.h"
#include "window/FixtureProgramFolder.h"

namespace gridon {
namespace {

using testing::DigitsOnBoard;
using testing::FixedClock;
using testing::ReadPdfText;
using testing::ReadPdfWords;
using testing::TempFolder;
using testing::WordsByCell;

// Both Display and the sheet writer load their library from the fixture program folder.
const std::filesystem::path& LibraryFolder() { return testing::FixtureProgramFolder(); }

// A PDF printer on A4, as a player's "Print to File" would be.
class PdfPrinter {
 public:
  // A4 here matches the paper size the layout is recomputed for, through PaperSize, when the PDF
  // is read back.
  explicit PdfPrinter(const std::filesystem::path& file) : printer_(QPrinter::HighResolution) {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(QString::fromStdString(file.string()));
    printer_.setPageSize(QPageSize(QPageSize::A4));
  }
  QPrinter& Printer() { return printer_; }

 private:
  QPrinter printer_;
};

// A full grid is a solution: every column, row and block holds 1 to 9.
bool IsSolvedGrid(const DigitGrid& grid) {
  // Each digit d sets bit d, so a unit holding 1 to 9 gives bits 1 to 9, which is 0x3FE. A 0 sets
  // bit 0 and a repeated digit leaves a bit clear, so either fails. The block index makes g the
  // block and k the cell within it: g=4, k=5 gives cell (5,4).
  for (int g = 0; g < 9; ++g) {
    int column = 0, row = 0, block = 0;
    for (int k = 0; k < 9; ++k) {
      column |= 1 << grid[g][k];
      row |= 1 << grid[k][g];
      block |= 1 << grid[3 * (g % 3) + k % 3][3 * (g / 3) + k / 3];
    }
    if (column != 0x3FE || row != 0x3FE || block != 0x3FE) return false;
  }
  return true;
}

class PrintTest : public ::testing::Test {
 protected:
  // The print actions stay disabled until Load reports Running; see the last test.
  void StartUp(Display& display) {
    const LoadResult result = display.Load();
    ASSERT_EQ(result.Outcome, LoadOutcome::Running) << result.Message;
  }
  QAction* Action(Display& display, const char* name) {
    // The action is found by object name, and the result is null when no child has that name.
    return display.findChild<QAction*>(QString::fromLatin1(name));
  }

  // Every file the tests write goes here, and several tests check its listing to show that nothing
  // was left behind.
  TempFolder out_;
  FixedClock clock_;
};

TEST_F(PrintTest, TheGameOnTheBoardPrintsItsGivensAloneOrWithEntriesAndMarks) {
  // The displays share clock_, and the last test relies on this for two displays to deal alike.
  Display display(clock_, LibraryFolder());
  StartUp(display);
  GameState& state = display.State();
  // The player has filled two cells and pencilled marks into two others.
  std::vector<std::pair<int, int>> empty;
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      if (state.Given[x][y] == 0) empty.push_back({x, y});
    }
  }
  // The four cells are the first empty ones in (x, y) order; two take entries and two take marks.
  ASSERT_GE(empty.size(), 4U);
  const auto [ex1, ey1] = empty[0];
  const auto [ex2, ey2] = empty[1];
  const auto [mx1, my1] = empty[2];
  const auto [mx2, my2] = empty[3];
  state.Entry[ex1][ey1] = state.Solution[ex1][ey1];
  // The % 9 + 1 gives the next digit, so 9 becomes 1 and the entry never equals the solution.
  state.Entry[ex2][ey2] = state.Solution[ex2][ey2] % 9 + 1;  // a wrong one prints as well
  state.Marks[mx1][my1] = 0b101000010;                       // 2, 7 and 9
  state.Marks[mx2][my2] = 0b000000001;                       // 1
  const GameState before = state;

  for (const PrintContent content : {PrintContent::GivensOnly, PrintContent::WithEntries}) {
    const bool entries = content == PrintContent::WithEntries;
    SCOPED_TRACE(entries ? "with entries" : "givens only");
    const auto file = out_ / (entries ? "entries.pdf" : "givens.pdf");
    PdfPrinter pdf(file);
    ASSERT_TRUE(display.PrintGameTo(pdf.Printer(), content));

    int pages = 0;
    const auto words = ReadPdfWords(file, &pages);
    EXPECT_EQ(pages, 1);
    // The PDF carries no board geometry, so the board is placed by laying out the same game on the
    // printer's paper size.
    const PageRect board = LayOutGamePage(state, content, PaperSize(pdf.Printer())).Boards.at(0);
    const auto cells = WordsByCell(words, 0, board);
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) {
        std::string expected;
        // A given cell is expected to show Entry, which relies on the loaded game holding each
        // given's digit in Entry.
        if (state.Given[x][y] != 0 || (entries && state.Entry[x][y] != 0)) {
          expected = std::to_string(state.Entry[x][y]);
        } else if (entries && (x == mx1 && y == my1)) {
          // WordsByCell joins the cell's words without spaces, in pdftotext's order, so marks 2, 7
          // and 9 read as "279".
          expected = "279";
        } else if (entries && (x == mx2 && y == my2)) {
          expected = "1";
        }
        const auto found = cells.find({x, y});
        EXPECT_EQ(found == cells.end() ? "" : found->second, expected) << x << "," << y;
      }
    }
    // The heading counts the givens of the game loaded from the fixture library.
    EXPECT_NE(ReadPdfText(file).find("Gridon puzzle with 36 clues"), std::string::npos);
  }
  // Printing reads the game and leaves it as it was.
  EXPECT_EQ(state.Entry, before.Entry);
  EXPECT_EQ(state.Marks, before.Marks);
  EXPECT_EQ(state.Playing, before.Playing);
}

TEST_F(PrintTest, ASheetPrintsPuzzlesOfTheCluesAskedForWithTheirOnlySolutionsAfterThem) {
  const struct {
    int clues;
    int count;
    int perPage;
  } cases[] = {{25, 5, 4}, {33, 7, 6}, {36, 1, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " of " + std::to_string(c.clues) + " givens");
    const auto file = out_ / ("sheet" + std::to_string(c.clues) + ".pdf");
    std::ostringstream errors;
    // The writer returns 0 when it succeeds; the failure tests expect 1, with a message on the
    // stream.
    ASSERT_EQ(
        WritePuzzleSheetPdf({file, c.clues, c.count, c.perPage}, LibraryFolder(), clock_, errors),
        0)
        << errors.str();
    EXPECT_EQ(errors.str(), "");

    int pages = 0;
    const auto words = ReadPdfWords(file, &pages);
    const int puzzlePages = (c.count + c.perPage - 1) / c.perPage;
    // Where the boards stand: the layout of any sheet of this many puzzles on A4.
    const auto layout =
        LayOutPuzzleSheet(std::vector<DealtPuzzle>(c.count), c.clues, c.perPage, {595.28, 841.89});
    ASSERT_EQ(pages, static_cast<int>(layout.size()));
    ASSERT_GT(pages, puzzlePages);
    std::vector<DigitGrid> solutions;
    for (int k = 0; k < c.count; ++k) {
      const int page = k / c.perPage;
      const DigitGrid givens = DigitsOnBoard(
          words, page, layout[page].Boards.at(static_cast<std::size_t>(k % c.perPage)));
      // Puzzle k is on solutions page puzzlePages + k / perSolutionPage, at board k %
      // perSolutionPage. At 4 per solutions page, k = 4 is board 0 of the second solutions page.
      const std::size_t perSolutionPage = layout[puzzlePages].Boards.size();
      const std::size_t solutionPage = puzzlePages + k / perSolutionPage;
      const DigitGrid solution = DigitsOnBoard(words, static_cast<int>(solutionPage),
                                               layout[solutionPage].Boards.at(k % perSolutionPage));
      EXPECT_TRUE(IsSolvedGrid(solution)) << "solution " << k + 1;
      std::string line;
      for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
          EXPECT_TRUE(givens[x][y] == 0 || givens[x][y] == solution[x][y])
              << "puzzle " << k + 1 << " at " << x << "," << y;
          // Builds an 81-character puzzle line from the solution digit and whether the cell was
          // printed as a given. A cell read as 0 or -1 is passed as 1, so the call always gets a
          // digit.
          line += CellCharacter(solution[x][y] > 0 ? solution[x][y] : 1, givens[x][y] > 0);
        }
      }
      EXPECT_EQ(ClueCount(line), c.clues) << "puzzle " << k + 1;
      // One solution only, so the printed one, which holds the givens, is it.
      EXPECT_EQ(CountSolutions(line), 1) << "puzzle " << k + 1;
      solutions.push_back(solution);
    }
    for (std::size_t k = 1; k < solutions.size(); ++k) {
      // Only neighbouring puzzles are compared.
      EXPECT_NE(solutions[k], solutions[k - 1]) << "each puzzle its own deal";
    }
    const std::string text = ReadPdfText(file);
    EXPECT_NE(text.find("Gridon puzzles with " + std::to_string(c.clues) + " clues"),
              std::string::npos);
    EXPECT_NE(text.find("Solutions"), std::string::npos);
  }
}

// Each puzzle's level stands under its number, above its board; with a level asked for, every
// puzzle has it, the library's or not.
TEST_F(PrintTest, ASheetPrintsEachPuzzlesLevelUnderItsNumberAndDealsOneLevelWhenAsked) {
  constexpr int kClues = 30;
  constexpr int kCount = 4;
  const auto levelsOnSheet = [&](const std::filesystem::path& file) {
    int pages = 0;
    const auto words = ReadPdfWords(file, &pages);
    // Each level string here is "x". Passing them makes the layout leave room for a level line, so
    // the board positions match a sheet that prints levels.
    const auto layout = LayOutPuzzleSheet(std::vector<DealtPuzzle>(kCount), kClues, 4,
                                          {595.28, 841.89}, std::vector<std::string>(kCount, "x"));
    std::vector<Level> levels;
    for (int k = 0; k < kCount; ++k) {
      const PageRect board = layout[0].Boards.at(static_cast<std::size_t>(k));
      const DigitGrid givens = DigitsOnBoard(words, 0, board);
      // With 4 puzzles at 4 to a page, all four solutions are on the last page, at the same board
      // index as their puzzle.
      const DigitGrid solution =
          DigitsOnBoard(words, pages - 1, layout.back().Boards.at(static_cast<std::size_t>(k)));
      const Level level = GradePuzzle(givens, solution).Level;
      const std::string name(LevelName(level));
      const auto under = std::find_if(words.begin(), words.end(), [&](const auto& word) {
        return word.Page == 0 && word.Text == name && word.CentreX() > board.X &&
               word.CentreX() < board.X + board.Width && word.CentreY() < board.Y &&
               word.CentreY() > board.Y - board.Width * 0.1;
      });
      const auto number = std::find_if(words.begin(), words.end(), [&](const auto& word) {
        return word.Page == 0 && word.Text == std::to_string(k + 1) && word.CentreX() > board.X &&
               word.CentreX() < board.X + board.Width && word.CentreY() < board.Y;
      });
      EXPECT_NE(under, words.end()) << "puzzle " << k + 1 << ": " << name;
      if (under != words.end() && number != words.end()) {
        // pdftotext's y grows down the page, so a larger centre y means the level is lower than
        // the number.
        EXPECT_GT(under->CentreY(), number->CentreY()) << "under its number";
      }
      levels.push_back(level);
    }
    return levels;
  };

  const auto anyFile = out_ / "any.pdf";
  std::ostringstream errors;
  ASSERT_EQ(WritePuzzleSheetPdf({anyFile, kClues, kCount, 4}, LibraryFolder(), clock_, errors), 0)
      << errors.str();
  const std::vector<Level> any = levelsOnSheet(anyFile);
  ASSERT_EQ(any.size(), static_cast<std::size_t>(kCount));

  // The level of a puzzle the writer dealt with no level asked for, so it is one the library can
  // deal.
  const Level asked = any.back();
  const auto oneFile = out_ / "one.pdf";
  ASSERT_EQ(
      WritePuzzleSheetPdf({oneFile, kClues, kCount, 4, asked}, LibraryFolder(), clock_, errors), 0)
      << errors.str();
  for (Level level : levelsOnSheet(oneFile)) EXPECT_EQ(level, asked);

  // The fixture library's puzzles are all Easy or Moderate: Trial puzzles with 30 givens are made.
  const auto madeFile = out_ / "made.pdf";
  std::ostringstream made;
  ASSERT_EQ(WritePuzzleSheetPdf({madeFile, kClues, kCount, 4, Level::Trial}, LibraryFolder(),
                                clock_, made),
            0)
      << made.str();
  for (Level level : levelsOnSheet(madeFile)) EXPECT_EQ(level, Level::Trial);
}

TEST_F(PrintTest, ASheetThatCannotBeWrittenFailsAndLeavesNothingBehind) {
  // A folder is made where the file should go. It must still be there, and still empty, after the
  // writer fails.
  std::filesystem::create_directory(out_ / "taken.pdf");
  const struct {
    const char* name;
    std::filesystem::path file;
  } cases[] = {
      {"a missing folder", out_ / "no-such-folder" / "sheet.pdf"},
      {"a folder in the file's place", out_ / "taken.pdf"},
      {"a folder no one may write", "/proc/gridon-sheet.pdf"},
  };
  for (const auto& c : cases) {
    std::ostringstream errors;
    EXPECT_EQ(WritePuzzleSheetPdf({c.file, 30, 6, 6}, LibraryFolder(), clock_, errors), 1)
        << c.name;
    EXPECT_NE(errors.str().find("gridon: cannot write " + c.file.string()), std::string::npos)
        << c.name << ": " << errors.str();
  }
  // The failed writes leave no partial or temporary file: only the folder made above remains.
  EXPECT_EQ(out_.Listing(), std::vector<std::string>{"taken.pdf"});
  EXPECT_TRUE(std::filesystem::is_empty(out_ / "taken.pdf"));
  EXPECT_FALSE(std::filesystem::exists("/proc/gridon-sheet.pdf"));

  // Without a library there is no sheet, and no file.
  const TempFolder noLibrary;
  std::ostringstream errors;
  // noLibrary is an empty folder, and the error names the library file that could not be found.
  EXPECT_EQ(WritePuzzleSheetPdf({out_ / "sheet.pdf", 30, 6, 6}, noLibrary.Path(), clock_, errors),
            1);
  EXPECT_NE(errors.str().find("Puzzles.dat"), std::string::npos) << errors.str();
  EXPECT_FALSE(std::filesystem::exists(out_ / "sheet.pdf"));
}

// A FIFO, a folder or a device where the sheet is to go is left as it was, with the reason.
TEST_F(PrintTest, ASheetIsWrittenOverNothingButARegularFile) {
  struct Case {
    const char* Kind;
    std::filesystem::path File;
  };
  std::vector<Case> cases;
  // This case is added only when the FIFO could be made.
  if (::mkfifo((out_ / "pipe.pdf").c_str(), 0600) == 0)
    cases.push_back({"a FIFO", out_ / "pipe.pdf"});
  std::filesystem::create_directory(out_ / "folder.pdf");
  cases.push_back({"a folder", out_ / "folder.pdf"});
  // As root, a device node of its own like /dev/null's; nothing else may make one.
  if (::mknod((out_ / "device.pdf").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0) {
    cases.push_back({"a character device", out_ / "device.pdf"});
  }
  const std::vector<std::string> before = out_.Listing();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Kind);
    // symlink_status reads the node itself without following it. Its type must be the same after
    // the failed write.
    const auto type = std::filesystem::symlink_status(c.File).type();
    std::ostringstream errors;
    EXPECT_EQ(WritePuzzleSheetPdf({c.File, 30, 6, 6}, LibraryFolder(), clock_, errors), 1);
    EXPECT_NE(errors.str().find("gridon: cannot write " + c.File.string() + ": it is " + c.Kind +
                                ", not a regular file"),
              std::string::npos)
        << errors.str();
    EXPECT_EQ(std::filesystem::symlink_status(c.File).type(), type);
  }
  // The listing is unchanged, so no temporary file was left beside the refused target.
  EXPECT_EQ(out_.Listing(), before);
}

// A name that is not valid UTF-8 is the file's name, byte for byte.
TEST_F(PrintTest, ASheetKeepsTheBytesOfItsFileName) {
  const std::string name = "sheet-\xff\xfe.pdf";
  std::ostringstream errors;
  EXPECT_EQ(WritePuzzleSheetPdf({out_ / name, 30, 6, 6}, LibraryFolder(), clock_, errors), 0)
      << errors.str();
  // The listing must hold exactly these bytes as the name.
  EXPECT_EQ(out_.Listing(), std::vector<std::string>{name});
  // Over 1000 bytes shows that a real PDF was written, not an empty file.
  EXPECT_GT(std::filesystem::file_size(out_ / name), 1000u);
}

// A print to a file that fails says why, in a box over the window, and leaves no file behind.
TEST_F(PrintTest, APrintThatFailsSaysWhyAndLeavesNoPartialFile) {
  Display display(clock_, LibraryFolder());
  StartUp(display);
  struct Case {
    const char* Name;
    std::filesystem::path File;
    const char* Reason;
    rlim_t SizeLimit;
  };
  // /dev/full is refused by its type before anything is written, so no "no space" error is
  // expected. "File too large" is the strerror text for EFBIG, which a write past RLIMIT_FSIZE
  // gets.
  const Case cases[] = {
      {"a device that is always full", "/dev/full", "it is a character device", RLIM_INFINITY},
      {"a missing folder", out_ / "no-such-folder" / "game.pdf", "No such file or directory",
       RLIM_INFINITY},
      // The disk fills up while the file is written.
      {"a disk that fills up", out_ / "game.pdf", "File too large", 2000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The Print action opens PrintDialog. The file name is set both in its line edit and on its
    // printer, so either route leads to the target.
    Action(display, "Print")->trigger();
    auto* dialog = display.findChild<QPrintDialog*>(QStringLiteral("PrintDialog"));
    ASSERT_NE(dialog, nullptr);
    auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(fileName, nullptr);
    fileName->setText(QString::fromStdString(c.File.string()));
    dialog->printer()->setOutputFileName(QString::fromStdString(c.File.string()));
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit before = limit;
    limit.rlim_cur = c.SizeLimit;
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    dialog->accept();
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldSignal);
    // This deletes the closed dialog before looking for the message box.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QMessageBox* box = nullptr;
    // If several boxes are visible, the last visible one is taken.
    for (auto* candidate : display.findChildren<QMessageBox*>()) {
      if (candidate->isVisible()) box = candidate;
    }
    ASSERT_NE(box, nullptr) << "no word of the failure";
    EXPECT_TRUE(box->text().startsWith("The puzzle could not be printed"))
        << box->text().toStdString();
    EXPECT_TRUE(box->text().contains(QString::fromUtf8(c.Reason))) << box->text().toStdString();
    box->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // No case leaves a file behind, including the one cut short at 2000 bytes.
    EXPECT_TRUE(out_.Listing().empty());
  }
  // /dev/full must still be a character device and must not have been replaced by a file.
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
}

TEST_F(PrintTest, PrintingLeavesTheGameAndItsDrawsAsTheyWouldHaveBeen) {
  // Two games from the same clock and library; only one of them prints.
  Display printing(clock_, LibraryFolder());
  Display plain(clock_, LibraryFolder());
  StartUp(printing);
  StartUp(plain);
  // The same clock and library give the same first deal, which the rest of the test builds on.
  ASSERT_EQ(printing.State().Solution, plain.State().Solution);
  Action(printing, "NewClues31")->trigger();
  Action(plain, "NewClues31")->trigger();

  const GameState before = printing.State();
  PdfPrinter sheet(out_ / "sheet.pdf");
  // Eight puzzles at four to a page.
  ASSERT_TRUE(printing.PrintSheetTo(sheet.Printer(), {8, 4}));
  PdfPrinter game(out_ / "game.pdf");
  ASSERT_TRUE(printing.PrintGameTo(game.Printer(), PrintContent::WithEntries));
  EXPECT_EQ(printing.State().Given, before.Given);
  EXPECT_EQ(printing.State().Entry, before.Entry);
  EXPECT_EQ(printing.State().Solution, before.Solution);
  EXPECT_EQ(printing.State().CursorX, before.CursorX);
  EXPECT_EQ(printing.State().Playing, before.Playing);
  // The sheet is of the checked Difficulty.
  int pages = 0;
  const auto words = ReadPdfWords(out_ / "sheet.pdf", &pages);
  // Two pages of puzzles, then eight solutions on two pages, large enough to read.
  EXPECT_EQ(pages, 4);
  const auto layout =
      LayOutPuzzleSheet(std::vector<DealtPuzzle>(8), 31, 4, PaperSize(sheet.Printer()));
  int givens = 0;
  // Page 1, board 3 holds the eighth puzzle.
  for (const auto& column : DigitsOnBoard(words, 1, layout[1].Boards.at(3))) {
    for (const int digit : column) givens += digit > 0 ? 1 : 0;
  }
  // 31 givens shows that the sheet took the clue count from the NewClues31 choice.
  EXPECT_EQ(givens, 31);

  // The next deals come out the same as in the game that never printed.
  for (int k = 0; k < 3; ++k) {
    Action(printing, "New")->trigger();
    Action(plain, "New")->trigger();
    EXPECT_EQ(printing.State().Given, plain.State().Given) << "deal " << k;
    EXPECT_EQ(printing.State().Solution, plain.State().Solution) << "deal " << k;
  }
}

TEST_F(PrintTest, ASheetPrintsOnlyThePagesTheDialogAskedFor) {
  Display display(clock_, LibraryFolder());
  StartUp(display);
  // Seven puzzles at four to a page: two pages of puzzles, then the solutions on two more.
  const struct {
    int from;
    int to;
    int pages;
  } cases[] = {{0, 0, 4}, {2, 3, 2}, {3, 9, 2}, {1, 1, 1}};
  for (const auto& c : cases) {
    const auto file = out_ / ("range" + std::to_string(c.from) + std::to_string(c.to) + ".pdf");
    PdfPrinter pdf(file);
    if (c.from > 0) {
      pdf.Printer().setPrintRange(QPrinter::PageRange);
      pdf.Printer().setFromTo(c.from, c.to);
    }
    ASSERT_TRUE(display.PrintSheetTo(pdf.Printer(), {7, 4}));
    int pages = 0;
    ReadPdfWords(file, &pages);
    EXPECT_EQ(pages, c.pages) << c.from << " to " << c.to;
    const bool hasSolutions = ReadPdfText(file).find("Solutions") != std::string::npos;
    // The solutions start on page 3, so a range ending at 3 or later, or no range at all, includes
    // them.
    EXPECT_EQ(hasSolutions, c.to == 0 || c.to >= 3) << c.from << " to " << c.to;
  }
  // A range past the sheet prints nothing, and says so.
  PdfPrinter past(out_ / "past.pdf");
  past.Printer().setPrintRange(QPrinter::PageRange);
  past.Printer().setFromTo(5, 6);
  // The range 5 to 6 lies past the sheet's 4 pages, so nothing prints and the call returns false.
  EXPECT_FALSE(display.PrintSheetTo(past.Printer(), {7, 4}));
}

TEST_F(PrintTest, ThePrintCommandsWaitForTheLibraryAndTheirDialogsComeAndGo) {
  Display display(clock_, LibraryFolder());
  QAction* print = Action(display, "Print");
  QAction* sheet = Action(display, "PrintSheet");
  ASSERT_NE(print, nullptr);
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(print->text(), "&Print...");
  EXPECT_EQ(print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
  EXPECT_EQ(sheet->text(), "Print Puzzle &Sheet...");
  // Both commands are disabled until the library is loaded.
  EXPECT_FALSE(print->isEnabled());
  EXPECT_FALSE(sheet->isEnabled());
  StartUp(display);
  EXPECT_TRUE(print->isEnabled());
  EXPECT_TRUE(sheet->isEnabled());

  for (const char* dialogName : {"PrintDialog", "PrintSheetDialog"}) {
    (std::string(dialogName) == "PrintDialog" ? print : sheet)->trigger();
    auto* dialog = display.findChild<QDialog*>(QString::fromLatin1(dialogName));
    ASSERT_NE(dialog, nullptr) << dialogName;
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->findChild<QWidget*>(QString::fromLatin1(
                  std::string(dialogName) == "PrintDialog" ? "WithEntries" : "SheetCount")),
              nullptr);
    dialog->reject();
    // This deletes the rejected dialog before the next one is opened.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Opening and cancelling both dialogs leaves the game in play.
  EXPECT_TRUE(display.State().Playing);
}

}  // namespace
}  // namespace gridon
