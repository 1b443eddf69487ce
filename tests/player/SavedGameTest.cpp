// The saved game's text: what is written reads back, and a damaged, foreign or newer text is
// refused with its reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "player/SavedGame.h"

namespace gridon {
namespace {

using testing::GameInPlay;
using testing::kPuzzleRows;
using testing::kSolutionRows;

// Four games, one for each verdict plus one with nothing entered, each go through FormatSavedGame
// and back through ParseSavedGame; each must come back equal to what was written, with an empty
// error.
TEST(SavedGameTest, WhatIsWrittenReadsBackForEachVerdict) {
  SavedGame solved = GameInPlay();
  // Setting the entry equal to the solution gives a full, right board, which is the board the
  // Solved verdict goes with.
  solved.Game.Entry = solved.Game.Solution;
  solved.Game.Outcome = Verdict::Solved;
  SavedGame crossed = solved;
  // Row 4 of the solution begins 859, so putting 5 in its first cell leaves the board full with
  // one wrong cell, as Crossed needs.
  crossed.Game.Entry[3][0] = 5;
  crossed.Game.Outcome = Verdict::Crossed;
  // Only the grids and the difficulty are set, so every other field keeps its default. The entry
  // is the givens alone, and 25 is the lowest difficulty the reader takes.
  SavedGame fresh;
  fresh.Game.Given = testing::GridOfRows(kPuzzleRows);
  fresh.Game.Solution = testing::GridOfRows(kSolutionRows);
  fresh.Game.Entry = fresh.Game.Given;
  fresh.Difficulty = 25;
  struct Case {
    const char* Name;
    SavedGame Saved;
  };
  const Case cases[] = {
      {"in play", GameInPlay()}, {"solved", solved}, {"crossed", crossed}, {"just dealt", fresh}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const SavedGameRead read = ParseSavedGame(FormatSavedGame(c.Saved));
    // ASSERT rather than EXPECT, so that a refused read stops here, with its error printed, before
    // read.Game is dereferenced.
    ASSERT_TRUE(read.Game) << read.Error;
    EXPECT_EQ(*read.Game, c.Saved);
    EXPECT_EQ(read.Error, "");
  }
}

// A file as format 1 has it, written out by hand: the format must read the same forever.
TEST(SavedGameTest, ReadsTheFirstFormatAsItStands) {
  // One word per cell, row by row, with "." for a cell without marks. Cells 3 and 5 (row 1,
  // columns 4 and 6) and cell 78 (row 9, column 7) are all empty in the givens, so marks are
  // allowed there.
  std::vector<std::string> marks(81, ".");
  marks[3] = "6";
  marks[5] = "19";
  marks[78] = "123456789";
  std::string marksLine = "marks";
  for (const std::string& word : marks) marksLine += " " + word;
  // GameInPlay uses no hints, so its text has no hints line and keeps header 1. The entry line
  // puts 4 and 5 in cells 2 and 3; the 5 is wrong, since the solution holds 6 there.
  const std::string text =
      "gridon-saved-game 1\n"
      "difficulty 30\n"
      "elapsed 125\n"
      "cursor 2 7\n"
      "verdict open\n"
      "given 53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79\n"
      "solution 534678912672195348198342567859761423426853791713924856961537284287419635345286179\n"
      "entry ..45............................................."
      "................................\n" +
      marksLine + "\n";
  // The writer must give this text byte for byte, not merely something the reader accepts.
  EXPECT_EQ(FormatSavedGame(GameInPlay()), text);
  const SavedGameRead read = ParseSavedGame(text);
  ASSERT_TRUE(read.Game) << read.Error;
  EXPECT_EQ(*read.Game, GameInPlay());
}

// The text of `text` with the line of field `key` replaced by `line`, or dropped when empty.
std::string WithLine(const std::string& text, const std::string& key, const std::string& line) {
  // Searching for newline, key and space matches the key only at the start of a line, never inside
  // another field's value. The +1 steps past the newline, so the key must be on some line after
  // the first.
  const std::size_t start = text.find("\n" + key + " ") + 1;
  // The end lies one past the line's own newline, so the old line is removed whole, line end
  // included.
  const std::size_t end = text.find('\n', start) + 1;
  return text.substr(0, start) + (line.empty() ? "" : line + "\n") + text.substr(end);
}

// The grid line of `key` with cell k (row by row) set to `c`.
std::string WithCell(const std::string& text, const std::string& key, int k, char c) {
  // Skips the newline, the key and its space, landing on cell 0. For "entry" that is the match
  // position plus 1 + 5 + 1.
  const std::size_t start = text.find("\n" + key + " ") + 1 + key.size() + 1;
  std::string changed = text;
  // The index k runs from 0 to 80, row by row: k = 40 is row 5, column 5, the centre cell.
  changed[start + static_cast<std::size_t>(k)] = c;
  return changed;
}

// Each text must be refused with an error that contains the case's words and stays on one line.
TEST(SavedGameTest, RefusesEveryDamagedForeignOrNewerText) {
  const std::string good = FormatSavedGame(GameInPlay());
  // Every empty cell filled with its solution digit, so also the wrong entry of row 1 put right.
  std::string full = good;
  for (int k = 0; k < 81; ++k) {
    // The puzzle and solution rows are read here as 81-character strings, with "." for an empty
    // puzzle cell.
    if (kPuzzleRows[static_cast<std::size_t>(k)] == '.') {
      full = WithCell(full, "entry", k, kSolutionRows[static_cast<std::size_t>(k)]);
    }
  }
  std::string marksOnlyDots = "marks";
  // The line comes to 5 + 81 × 2 = 167 characters. substr(0, 165) keeps the key and 80 dots, so
  // appending " 21" sets the marks of cell 81 alone.
  for (int k = 0; k < 81; ++k) marksOnlyDots += " .";
  // "solution " is nine characters, so the offsets +9 and +10 are cells 1 and 2. Row 1 becomes
  // 354678912, and column 2 then holds 5 in both row 1 and row 4 (859…), which is the pair the
  // expected message names.
  std::string swappedSolution = good;
  // Columns 1 and 2 of row 1 swap: the row stays whole, the columns do not.
  std::swap(swappedSolution[good.find("solution ") + 9],
            swappedSolution[good.find("solution ") + 10]);
  // Only the givens of row 1 are kept. The entries and marks are emptied too, so nothing else is
  // left in the game beyond those few givens.
  std::string fewGivens = WithLine(good, "given", "given 53..7...." + std::string(72, '.'));
  fewGivens = WithLine(fewGivens, "entry", "entry " + std::string(81, '.'));
  fewGivens = WithLine(fewGivens, "marks", marksOnlyDots);
  // Says is a fragment looked for inside the error, not the whole message.
  struct Case {
    const char* Name;
    std::string Text;
    const char* Says;
  };
  const Case cases[] = {
      {"empty", "", "it is empty"},
      {"foreign", "[Desktop Entry]\nName=Gridon\n", "not a Gridon saved game"},
      {"binary",
       std::string("\x7F"
                   "ELF\0\x01\xFF\n",
                   8),
       "not a Gridon saved game"},
      {"newer", "gridon-saved-game 3\n" + good.substr(good.find('\n') + 1),
       "saved by a newer Gridon (file format 3; this one reads format 2)"},
      {"format 0", "gridon-saved-game 0\n" + good.substr(good.find('\n') + 1),
       "format line is damaged"},
      {"cut in half", good.substr(0, good.size() / 2), "is cut short"},
      {"last line end missing", good.substr(0, good.size() - 1), "line 9 is cut short"},
      {"only its first line", good.substr(0, good.find('\n') + 1), "\"difficulty\" is missing"},
      {"a field missing", WithLine(good, "marks", ""), "the field \"marks\" is missing"},
      {"a field twice", good + "cursor 1 1\n", "line 10 repeats the field \"cursor\" of line 4"},
      {"an unknown field", good + "score 100\n", "line 10 is not a field"},
      {"a blank line", good + "\n", "line 10 is not a field"},
      {"CR LF line ends", WithLine(good, "cursor", "cursor 2 7\r"), "\"cursor\": it must be"},
      {"too large", good + std::string(kMostSavedGameBytes, '#'), "bytes long"},
      {"difficulty 24", WithLine(good, "difficulty", "difficulty 24"), "from 25 to 36"},
      {"difficulty 37", WithLine(good, "difficulty", "difficulty 37"), "from 25 to 36"},
      {"difficulty words", WithLine(good, "difficulty", "difficulty hard"), "from 25 to 36"},
      {"a leading zero", WithLine(good, "elapsed", "elapsed 0125"), "whole number of seconds"},
      {"negative time", WithLine(good, "elapsed", "elapsed -1"), "whole number of seconds"},
      {"endless time", WithLine(good, "elapsed", "elapsed 1000000000"), "whole number of seconds"},
      {"cursor off the board", WithLine(good, "cursor", "cursor 9 0"), "each 0 to 8"},
      {"cursor with a comma", WithLine(good, "cursor", "cursor 4,4"), "each 0 to 8"},
      {"unknown verdict", WithLine(good, "verdict", "verdict won"), "open, solved or crossed"},
      {"80 givens", WithLine(good, "given", "given " + std::string(kPuzzleRows.substr(1))),
       "\"given\": it must be 81 cells"},
      {"a letter given", WithCell(good, "given", 2, 'A'), "\"given\": it must be 81 cells"},
      {"a hole in the solution", WithCell(good, "solution", 40, '.'), "81 digits"},
      {"an entry of 0", WithCell(good, "entry", 2, '0'), "\"entry\": it must be"},
      {"marks out of order", WithLine(good, "marks", marksOnlyDots.substr(0, 165) + " 21"),
       "digits 1 to 9 rising"},
      {"a mark repeated", WithLine(good, "marks", marksOnlyDots.substr(0, 165) + " 11"),
       "digits 1 to 9 rising"},
      {"a mark 0", WithLine(good, "marks", marksOnlyDots.substr(0, 165) + " 0"),
       "digits 1 to 9 rising"},
      {"80 marks", WithLine(good, "marks", marksOnlyDots.substr(0, 165)), "digits 1 to 9 rising"},
      {"two spaces between marks", WithLine(good, "marks", "marks  " + marksOnlyDots.substr(7)),
       "digits 1 to 9 rising"},
      {"a solution that is no grid", swappedSolution,
       "its solution is not a valid grid: row 1, column 2 and row 4, column 2 both hold 5"},
      {"a given off the solution", WithCell(good, "given", 2, '1'),
       "the given 1 at row 1, column 3 is not the solution's 4"},
      {"an entry on a given", WithCell(good, "entry", 0, '5'),
       "an entry on the given at row 1, column 1"},
      {"a mark on a given", WithLine(good, "marks", "marks 1" + marksOnlyDots.substr(7)),
       "pencil marks on the given at row 1, column 1"},
      {"no givens",
       WithLine(WithLine(good, "given", "given " + std::string(81, '.')), "verdict",
                "verdict open"),
       "it has no givens"},
      {"every cell given",
       WithLine(WithLine(WithLine(good, "given", "given " + std::string(kSolutionRows)), "entry",
                         "entry " + std::string(81, '.')),
                "marks", marksOnlyDots),
       "every cell is given"},
      {"solved with holes", WithLine(good, "verdict", "verdict solved"),
       "its verdict is solved but the board is not full"},
      {"open on a full board", WithCell(full, "entry", 3, '5'),
       "its verdict is open but the board is full with a wrong cell"},
      {"crossed on a right board", WithLine(full, "verdict", "verdict crossed"),
       "its verdict is crossed but the board is full and right"},
      {"givens with many solutions", fewGivens, "more than one solution"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // There is no ASSERT here: every case runs even after one of them fails.
    const SavedGameRead read = ParseSavedGame(c.Text);
    EXPECT_FALSE(read.Game);
    EXPECT_NE(read.Error.find(c.Says), std::string::npos) << read.Error;
    // A newline anywhere in the error would split it over lines, and the reason must stay one
    // line.
    EXPECT_EQ(read.Error.find('\n'), std::string::npos) << read.Error;
  }
}

}  // namespace
}  // namespace gridon

namespace gridon {
namespace {

// The hint count: a game that used hints is written in format 2 with its count and reads back;
// one that used none stays format 1, as every build reads it; format 1 knows no count.
TEST(SavedGameTest, TheHintCountIsKeptInFormat2AndOnlyThere) {
  // Two hints used is what moves this game to format 2.
  SavedGame hinted = GameInPlay();
  hinted.Game.HintsUsed = 2;
  const std::string text = FormatSavedGame(hinted);
  // rfind with position 0 can only match at the start, so this checks that the text opens with the
  // format-2 header.
  EXPECT_EQ(text.rfind("gridon-saved-game 2\n", 0), 0u) << text;
  // The newlines on both sides make this match a whole line, not a part of one.
  EXPECT_NE(text.find("\nhints 2\n"), std::string::npos) << text;
  const SavedGameRead read = ParseSavedGame(text);
  ASSERT_TRUE(read.Game) << read.Error;
  EXPECT_EQ(*read.Game, hinted);

  EXPECT_EQ(FormatSavedGame(GameInPlay()).find("hints"), std::string::npos);

  // The same body under header 1 keeps its hints line, which format 1 does not know as a field.
  const std::string formatOne = "gridon-saved-game 1\n" + text.substr(text.find('\n') + 1);
  struct Case {
    const char* Name;
    std::string Text;
    const char* Says;
  };
  const std::string withoutCount = WithLine(text, "hints", "");
  // The braced list is an initializer_list of Case temporaries that live until the loop ends. With
  // no SCOPED_TRACE here, each message carries c.Name instead.
  for (const Case& c : {
           Case{"a count in format 1", formatOne, "not a field of a saved game"},
           Case{"format 2 without its count", withoutCount, "\"hints\" is missing"},
           Case{"a negative count", WithLine(text, "hints", "hints -1"), "whole number of hints"},
           Case{"a leading zero", WithLine(text, "hints", "hints 02"), "whole number of hints"},
       }) {
    const SavedGameRead refused = ParseSavedGame(c.Text);
    EXPECT_FALSE(refused.Game) << c.Name;
    EXPECT_NE(refused.Error.find(c.Says), std::string::npos) << c.Name << ": " << refused.Error;
  }
}

}  // namespace
}  // namespace gridon
