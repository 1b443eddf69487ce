// A puzzle with one solution in the forms the player's tools read and write, and a game in play
// on it.
#pragma once

#include <string>
#include <string_view>

#include "core/GameState.h"
#include "player/SavedGame.h"

namespace gridon::testing {

// A well-known puzzle with 30 givens and one solution, row by row.
inline constexpr std::string_view kPuzzleRows =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
inline constexpr std::string_view kSolutionRows =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// 81 characters row by row ("." or "0" empty) as a digit grid.
inline DigitGrid GridOfRows(std::string_view rows) {
  DigitGrid grid{};
  for (std::size_t k = 0; k < 81; ++k) {
    const char c = rows[k];
    grid[k % 9][k / 9] = c >= '1' && c <= '9' ? c - '0' : 0;
  }
  return grid;
}

// The same puzzle as a line of the game's library: column by column, letters for givens.
inline std::string LibraryLineOf(const DigitGrid& given, const DigitGrid& solution) {
  std::string line;
  for (std::size_t x = 0; x < 9; ++x) {
    for (std::size_t y = 0; y < 9; ++y) {
      const int digit = solution[x][y];
      line += static_cast<char>(given[x][y] != 0 ? 'A' + digit - 1 : '0' + digit);
    }
  }
  return line;
}

// The puzzle in play: some entries (one of them wrong), pencil marks in open cells and under
// an entry, the cursor off centre, and play open.
inline SavedGame GameInPlay() {
  SavedGame saved;
  GameSnapshot& game = saved.Game;
  game.Given = GridOfRows(kPuzzleRows);
  game.Solution = GridOfRows(kSolutionRows);
  game.Entry = game.Given;
  game.Entry[2][0] = 4;              // right
  game.Entry[3][0] = 5;              // wrong: the solution has 6
  game.Marks[3][0] = 0b0'0010'0000;  // under the wrong entry: 6
  game.Marks[5][0] = 0b1'0000'0001;  // 1 and 9
  game.Marks[6][8] = 0b1'1111'1111;  // every digit
  game.CursorX = 2;
  game.CursorY = 7;
  game.ElapsedSeconds = 125;
  saved.Difficulty = 30;
  return saved;
}

}  // namespace gridon::testing
