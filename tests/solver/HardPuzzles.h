// A small fixed set of hard puzzles (tests/data/hard-puzzles.txt) whose paths use every
// technique of the ladder, Jellyfish and hidden quad included, and trial.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace gridon::testing {

inline const std::vector<std::string>& HardPuzzleLines() {
  static const std::vector<std::string> lines = [] {
    std::vector<std::string> read;
    std::ifstream in(std::filesystem::path(GRIDON_SOURCE_DIR) / "tests" / "data" /
                     "hard-puzzles.txt");
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line[0] != '#') read.push_back(line);
    }
    return read;
  }();
  return lines;
}

}  // namespace gridon::testing
