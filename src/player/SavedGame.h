// The saved game's file format: the game on the board and the checked difficulty as a small
// versioned text, and a reader that trusts nothing in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "player/GameSnapshot.h"

namespace gridon {

// The newest format this build reads and writes: 2 adds the hint count to format 1, and is
// written only for a game that used hints.
inline constexpr int kSavedGameFormat = 2;
// A saved game is about 600 bytes; a longer text is refused before it is read.
inline constexpr std::size_t kMostSavedGameBytes = 64 * 1024;
// The clock of a saved game: at most 999,999,999 seconds, some 31 years of play.
inline constexpr std::int64_t kMostElapsedSeconds = 999'999'999;

struct SavedGame {
  GameSnapshot Game;
  // The checked Difficulty item, 25 to 36 givens.
  int Difficulty = 36;

  bool operator==(const SavedGame&) const = default;
};

// The file's text, lines ending LF:
//   gridon-saved-game 1                  the format's name and version, always first: 2 when
//                                        the game used hints, 1 otherwise
//   difficulty 30                        the checked Difficulty item, 25..36
//   elapsed 125                          seconds of play, 0..999999999
//   hints 2                              hints used, 1..999999999: format 2 only, and there
//                                        always
//   cursor 4 4                           column and row of the cursor, from 0
//   verdict open                         open, solved or crossed
//   given <81 characters>                row by row: "1".."9" a given, "." none
//   solution <81 characters>             row by row: the solution's digits
//   entry <81 characters>                row by row: the player's digit, "." for an empty cell
//                                        and on every given
//   marks <81 words>                     row by row, one space apart: the cell's pencil marks
//                                        as rising digits ("157"), "." for none
// An entry or marks on a given cell, an entry outside 1..9 and mark bits past 9 are not written;
// the clock is held to its range.
std::string FormatSavedGame(const SavedGame& saved);

struct SavedGameRead {
  std::optional<SavedGame> Game;
  // Why the text was refused, in words for the player, on one line; empty for a game.
  std::string Error;
  // Refused only because a newer Gridon wrote it, in a format this build does not know: the
  // file is not damaged and must be left as it is.
  bool Newer = false;
};

// Reads a saved game's text of any size or content. Refused unless: the first line names this
// format in a version this build reads; every field stands once, on a line of its own, in any
// order, with nothing else; every value lies in its range; the solution is a full valid grid;
// there is at least one given and one cell that is not; every given is its cell's solution
// digit; the givens allow no other solution; no entry or mark lies on a given; and the verdict
// is the board's: open while a cell is empty, solved for a full right board, crossed for a full
// board with a wrong cell. On given cells Entry holds the given, as on the board.
SavedGameRead ParseSavedGame(std::string_view text);

}  // namespace gridon
