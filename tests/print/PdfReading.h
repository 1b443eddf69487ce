// Reading a PDF back as a player's tools would: its words and where they stand, by pdftotext.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "print/PrintLayout.h"

namespace gridon::testing {

struct PdfWord {
  int Page = 0;  // from 0
  double XMin = 0, YMin = 0, XMax = 0, YMax = 0;
  std::string Text;
  double CentreX() const { return (XMin + XMax) / 2; }
  double CentreY() const { return (YMin + YMax) / 2; }
};

inline std::string RunCommand(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  std::array<char, 4096> buffer{};
  std::size_t read = 0;
  while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    output.append(buffer.data(), read);
  pclose(pipe);
  return output;
}

// Every word of the file with its box in points from the page's top-left corner
// (pdftotext -bbox), and the number of pages.
inline std::vector<PdfWord> ReadPdfWords(const std::filesystem::path& file, int* pages = nullptr) {
  const std::string html = RunCommand("pdftotext -bbox '" + file.string() + "' - 2>&1");
  std::vector<PdfWord> words;
  const std::regex token(
      R"re(<page [^>]*>|<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  int page = -1;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), token);
       it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    if (m[1].length() == 0) {
      ++page;
      continue;
    }
    words.push_back(
        {page, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5].str()});
  }
  EXPECT_GE(page, 0) << "pdftotext read no page of " << file << ":\n" << html.substr(0, 400);
  if (pages != nullptr) *pages = page + 1;
  return words;
}

// The page's text as laid out (pdftotext -layout), every page.
inline std::string ReadPdfText(const std::filesystem::path& file) {
  return RunCommand("pdftotext -layout '" + file.string() + "' - 2>&1");
}

// The words within each cell of a board on a page, joined in reading order, keyed (x, y).
inline std::map<std::pair<int, int>, std::string> WordsByCell(const std::vector<PdfWord>& words,
                                                              int page, const PageRect& board) {
  std::map<std::pair<int, int>, std::string> cells;
  for (const PdfWord& word : words) {
    if (word.Page != page || !board.Contains(word.CentreX(), word.CentreY())) continue;
    cells[{static_cast<int>((word.CentreX() - board.X) * 9 / board.Width),
           static_cast<int>((word.CentreY() - board.Y) * 9 / board.Height)}] += word.Text;
  }
  return cells;
}

// One digit per cell read off a board: 0 for an empty cell, -1 for a cell with anything other
// than a single digit.
inline DigitGrid DigitsOnBoard(const std::vector<PdfWord>& words, int page, const PageRect& board) {
  DigitGrid grid{};
  for (const auto& [cell, text] : WordsByCell(words, page, board)) {
    const bool digit = text.size() == 1 && text[0] >= '1' && text[0] <= '9';
    grid[cell.first][cell.second] = digit ? text[0] - '0' : -1;
  }
  return grid;
}

}  // namespace gridon::testing
