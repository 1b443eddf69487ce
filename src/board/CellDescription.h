// A cell of the board in words, as a person reads it aloud: "row 3, column 5: 7, given".
#pragma once

#include <cstdint>
#include <string>

#include "board/CellAccent.h"
#include "core/GameState.h"

namespace gridon {

// What the board shows of one cell: the digit, whether it is a given, its pencil marks,
// whether a red cross lies over it, and the cells its digit clashes with while clashes are shown.
struct CellLook {
  std::int32_t Digit = 0;
  bool Given = false;
  std::uint16_t Marks = 0;
  bool Crossed = false;
  CellSet ClashesWith{};

  bool operator==(const CellLook&) const = default;
};

// The look of cell (x, y) on the board `state` holds; `crossed` says whether the cross is drawn,
// `showClashes` whether the cell is drawn with its clashes.
CellLook LookOf(const GameState& state, int x, int y, bool crossed, bool showClashes = false);

// "row 3, column 6: empty", "row 3, column 5: 7, given", "row 3, column 6: empty, marks 1 4 7",
// "row 1, column 2: 4, wrong", "row 5, column 4: 6, clashes with row 5, column 7". Rows and
// columns are counted from 1, as people count them; the marks are read only on an empty cell,
// where the board shows them.
std::string DescribeCell(const CellLook& look, int x, int y);

// What a change to the cursor's cell sounds like, said right after it: "5" for an entry,
// "cleared" for a digit taken away, "mark 3 on" or "mark 3 off" for one pencil mark switched,
// "marks cleared" when all went at once; a cross alone, or nothing, says nothing (""). A new
// digit that clashes says so: "6, clashes with row 5, column 7".
std::string DescribeChange(const CellLook& before, const CellLook& after);

// Said when a digit or a mark is asked for on a given cell, which keeps its digit.
std::string DescribeRefusal();

// The verdict on a full board: "Solved", or "Not solved: 3 wrong cells"; a solved board with the
// game's time ("4:12") reads "Solved in 4:12".
std::string DescribeVerdict(int wrongCells, const std::string& time = "");

// Where the crossed cells are, row by row, for a player who cannot see the crosses:
// "Wrong: row 5, column 4; row 6, column 5". "" for none.
std::string DescribeWrongCells(const CellSet& crossed);

}  // namespace gridon
