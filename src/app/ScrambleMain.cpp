// gridon-scramble PLAIN SCRAMBLED: writes the scrambled library the game reads from a plain
// library, through the very code the game uses to rebuild its "Puzzles.dat".
#include <filesystem>
#include <iostream>
#include <system_error>

#include "core/RandomSource.h"
#include "library/FileChannel.h"
#include "library/LibraryFiles.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: gridon-scramble PLAIN-LIBRARY SCRAMBLED-LIBRARY\n"
                 "  checks PLAIN-LIBRARY (10000 puzzle lines, as \"Puzzles.all\") and writes it\n"
                 "  scrambled, as the game's \"Puzzles.dat\", replacing SCRAMBLED-LIBRARY whole.\n";
    return 2;
  }
  const std::filesystem::path plainFile = argv[1];
  const std::filesystem::path scrambledFile = argv[2];
  std::error_code error;
  if (std::filesystem::equivalent(plainFile, scrambledFile, error)) {
    std::cerr << "gridon-scramble: the plain library would be overwritten by its scrambled form.\n";
    return 2;
  }
  gridon::FileChannel channel;
  gridon::RandomSource random;
  auto fault = gridon::RebuildScrambledLibrary(channel, random, plainFile, scrambledFile);
  if (!fault) {
    // Read it back as the game will, so a file that would not load never leaves the build.
    gridon::PuzzleTable puzzles;
    fault = gridon::ReadScrambledLibrary(channel, random, scrambledFile, puzzles);
  }
  if (fault) {
    std::cerr << "gridon-scramble: " << *fault << '\n';
    return 1;
  }
  return 0;
}
