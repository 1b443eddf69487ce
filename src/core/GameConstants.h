// The game's fixed names and numbers that several parts share, each defined here only.
#pragma once

namespace gridon {

// The window's title; the generator appends " - #" and the puzzle number while it works.
inline constexpr const char* kGameTitle = "Gridon 1.0";

// Givens a library puzzle may have; the clue-count index covers exactly this range.
inline constexpr int kFewestLibraryGivens = 20;
inline constexpr int kMostLibraryGivens = 40;

// The numbers of givens the Difficulty menu offers, "25 Clues" to "36 Clues".
inline constexpr int kFewestDifficultyGivens = 25;
inline constexpr int kMostDifficultyGivens = 36;

}  // namespace gridon
