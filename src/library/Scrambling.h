// The scrambling of "Puzzles.dat": every byte of a line XORed with masks from two draws.
#pragma once

#include <cstdint>
#include <string>

#include "core/RandomSource.h"

namespace gridon {

// Part of the format of "Puzzles.dat", not a secret: every build restarts the random source
// from this seed before writing or reading the file, and a file written after a restart from
// another seed (or by a random source that draws differently) cannot be read back. Changing
// it makes every existing "Puzzles.dat" unreadable until it is rebuilt from "Puzzles.all".
inline constexpr std::int32_t kScramblingSeed = -7919;

// Restarts `random` from kScramblingSeed; the value the restart hands back is not used.
void RestartScrambling(RandomSource& random);

// The mask of the next byte, from the next two draws r1 then r2:
// 128 * trunc(2 * r1) XOR trunc(32 * r2). It leaves bits 5 and 6 alone, so a digit stays in
// 0x20..0x3F or 0xA0..0xBF and a letter in 0x40..0x5F or 0xC0..0xDF, never CR or LF.
std::uint8_t NextScramblingMask(RandomSource& random);

// Scrambles the first 81 characters of `line` in place with 162 draws, two per character in
// order; the same call after the same draws undoes it. A shorter line has all its characters
// scrambled and takes two draws per character it has.
void ScrambleLine(RandomSource& random, std::string& line);

// Takes the draws that unscrambling `lines` lines of 81 characters takes, without the lines:
// after a restart, the random source then stands where reading that many lines leaves it.
void SkipScrambledLines(RandomSource& random, int lines);

}  // namespace gridon
