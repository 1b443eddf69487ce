// The puzzle lines of the shipped library, data/Puzzles.all, for the solver's tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace gridon::testing {

// Every line of the library without its line end, line n at index n - 1; read once.
inline const std::vector<std::string>& ShippedLines() {
  static const std::vector<std::string> lines = [] {
    std::vector<std::string> read;
    std::ifstream in(std::filesystem::path(GRIDON_SOURCE_DIR) / "data" / "Puzzles.all",
                     std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      read.push_back(line);
    }
    return read;
  }();
  return lines;
}

// Line n (from 1) of the library.
inline const std::string& ShippedLine(int n) {
  return ShippedLines().at(static_cast<std::size_t>(n - 1));
}

}  // namespace gridon::testing
